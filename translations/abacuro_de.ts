<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BuildReport</name>
    <message>
        <source>Today&apos;s Report</source>
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Total problems done : </source>
        <translation>Gerechnete Aufgaben: </translation>
    </message>
    <message>
        <source>Total Correct Answers: </source>
        <translation>Richtige Antworten: </translation>
    </message>
    <message>
        <source>Total Wrong Answers: </source>
        <translation>Falsche Antworten: </translation>
    </message>
    <message>
        <source>  (including repeated problems)</source>
        <translation>  (wiederholte Aufgaben mitgezählt)</translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Punkte: </translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation>Gebrauchte Zeit: </translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>The report&apos;s date. %1 is the month&apos;s short name, %2 the day of the month in two digits (05), %3 the year, %4 the day of the month without a leading zero (5).</extracomment>
        <translation>%4. %1 %3</translation>
    </message>
</context>
<context>
    <name>ChildButton</name>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <source>Abacuro  -  Children</source>
        <translation>Abacuro  -  Kinder</translation>
    </message>
    <message>
        <source>Each child has ranges and a history of their own. The first child added takes the history kept so far.</source>
        <translation>Jedes Kind hat eigene Bereiche und einen eigenen Verlauf. Das erste Kind, das hinzugefügt wird, übernimmt den bisherigen Verlauf.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bild:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>&amp;Add as a new child</source>
        <translation>Als neues Kind &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Save for the chosen child</source>
        <translation>Für das gewählte Kind &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Remove the chosen child…</source>
        <translation>Gewähltes Kind &amp;entfernen…</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Remove %1? Their history can be kept aside: it is no longer shown, but stays in exported files. Or it can be erased, which cannot be undone.</source>
        <translation>%1 entfernen? Der Verlauf kann beiseitegelegt werden: Er wird nicht mehr angezeigt, bleibt aber in exportierten Dateien. Oder er wird gelöscht, und das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>&amp;Keep it aside</source>
        <translation>&amp;Beiseitelegen</translation>
    </message>
    <message>
        <source>&amp;Erase it</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>The history of %1 could not be erased: %2</source>
        <translation>Der Verlauf von %1 konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>The class in %1 cannot be used (%2).</source>
        <translation>Die Klasse in %1 ist nicht zu gebrauchen (%2).</translation>
    </message>
    <message>
        <source>it is of another version</source>
        <translation>sie ist von einer anderen Version</translation>
    </message>
    <message>
        <source>the server, the login or this computer&apos;s id is missing</source>
        <translation>der Server, der Anmeldename oder die Kennung dieses Computers fehlt</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the server refused the password</source>
        <translation>der Server hat das Passwort abgelehnt</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was not accepted</source>
        <translation>das Zertifikat des Servers wurde nicht anerkannt</translation>
    </message>
    <message>
        <source>the server does not take new rows at the moment</source>
        <translation>der Server nimmt gerade keine neuen Einträge an</translation>
    </message>
    <message>
        <source>the server refused the login for this class</source>
        <translation>der Server hat den Anmeldenamen für diese Klasse abgelehnt</translation>
    </message>
    <message>
        <source>the practice journal on this computer cannot be read</source>
        <translation>der Übungsverlauf auf diesem Computer ist nicht lesbar</translation>
    </message>
    <message>
        <source>the PostgreSQL driver is not installed on this computer</source>
        <translation>der PostgreSQL-Treiber ist auf diesem Computer nicht installiert</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>der Server hat einen Fehler gemeldet</translation>
    </message>
</context>
<context>
    <name>ClassHeatMapView</name>
    <message>
        <source>%1 facts of the class</source>
        <translation>Aufgabentafel %1 der Klasse</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n children fluent</source>
        <extracomment>A cell of the class&apos;s fact table as a screen reader reads it: the fact, then how many of the class&apos;s children are fluent in it (&quot;7 times 8: 12 of 25 children fluent&quot;).</extracomment>
        <translation>
            <numerusform>%1: %2 von %n Kind richtig und schnell</numerusform>
            <numerusform>%1: %2 von %n Kindern richtig und schnell</numerusform>
        </translation>
    </message>
    <message>
        <source>Children fluent:</source>
        <extracomment>Before the colours of the class&apos;s fact tables, each followed by its counts.</extracomment>
        <translation>Kinder richtig und schnell:</translation>
    </message>
</context>
<context>
    <name>ClassReader</name>
    <message>
        <source>The class&apos;s address cannot be used.</source>
        <translation>Die Adresse der Klasse kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Auf diesem Computer fehlt der PostgreSQL-Treiber von Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The class server cannot be reached.</source>
        <translation>Der Klassenserver ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The class server&apos;s connection is not secure: its certificate was not accepted, or it offers no TLS.</source>
        <translation>Die Verbindung zum Klassenserver ist nicht sicher: Sein Zertifikat wurde nicht angenommen, oder er bietet kein TLS.</translation>
    </message>
    <message>
        <source>The class server refused the password.</source>
        <translation>Der Klassenserver hat das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The class server refused the connection.</source>
        <translation>Der Klassenserver hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The class server could not be read.</source>
        <translation>Der Klassenserver konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The class&apos;s answers could not be written to %1.</source>
        <translation>Die Antworten der Klasse konnten nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ClassRow</name>
    <message>
        <source>Class</source>
        <extracomment>What a screen reader calls the progress window&apos;s row of the child&apos;s class.</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Leave the cl&amp;ass…</source>
        <translation>Aus der Klasse a&amp;ustreten…</translation>
    </message>
    <message>
        <source>&amp;Join a class…</source>
        <translation>&amp;Mit einer Klasse verbinden…</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Leave the class %1? The answers it has received stay on the server; this computer sends no more.</source>
        <extracomment>%1 the class&apos;s name.</extracomment>
        <translation>Aus der Klasse %1 austreten? Die Antworten, die sie erhalten hat, bleiben auf dem Server; dieser Computer sendet keine mehr.</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Austreten</translation>
    </message>
    <message>
        <source>The class could not be left: %1</source>
        <translation>Der Austritt aus der Klasse ist misslungen: %1</translation>
    </message>
</context>
<context>
    <name>ClassStatusText</name>
    <message>
        <source>Class %1 on %2.</source>
        <extracomment>%1 the class, %2 the server&apos;s address and port.</extracomment>
        <translation>Klasse %1 auf %2.</translation>
    </message>
    <message>
        <source>It last received answers on %1.</source>
        <extracomment>%1 a date and time.</extracomment>
        <translation>Sie hat zuletzt am %1 Antworten erhalten.</translation>
    </message>
    <message>
        <source>It has not received answers from this computer yet.</source>
        <translation>Sie hat von diesem Computer noch keine Antworten erhalten.</translation>
    </message>
    <message>
        <source>Not now: %1.</source>
        <extracomment>%1 the reason, such as &quot;the server cannot be reached&quot;.</extracomment>
        <translation>Gerade nicht: %1.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Abacuro  -  Class progress</source>
        <translation>Abacuro  -  Fortschritt der Klasse</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>Klasse öffnen</translation>
    </message>
    <message>
        <source>The class server, as the school gave it: the name of a service of pg_service.conf, or an address such as host=school.example dbname=abacuro user=teacher</source>
        <translation>Der Klassenserver, wie die Schule ihn angegeben hat: der Name eines Dienstes aus pg_service.conf oder eine Adresse wie host=schule.example dbname=abacuro user=lehrer</translation>
    </message>
    <message>
        <source>Class progress</source>
        <translation>Fortschritt der Klasse</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>What a screen reader calls the busy mark while the class is read.</extracomment>
        <translation>Wird gelesen</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>&amp;Kinder</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Tafeln</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>E&amp;xport the class…</source>
        <translation>Klasse e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Open the child&apos;s progress</source>
        <translation>Fortschritt des Kindes ö&amp;ffnen</translation>
    </message>
    <message>
        <source>How many of the class&apos;s children are fluent in each fact: its latest tries right and quick.</source>
        <translation>Wie viele Kinder der Klasse jede Aufgabe können: ihre letzten Versuche richtig und schnell.</translation>
    </message>
    <message>
        <source>No child of the class has tried a fact yet.</source>
        <translation>Noch kein Kind der Klasse hat eine Aufgabe der Tafeln versucht.</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>Um %1 vom Server gelesen.</translation>
    </message>
    <message>
        <source>The class&apos;s answers were exported to %1.</source>
        <translation>Die Antworten der Klasse wurden nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Reading the class from the server…</source>
        <translation>Die Klasse wird vom Server gelesen…</translation>
    </message>
    <message>
        <source>This login teaches no class on the server.</source>
        <translation>Dieses Login unterrichtet auf dem Server keine Klasse.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>Classes %1</source>
        <translation>Klassen %1</translation>
    </message>
    <message>
        <source>Reading %1&apos;s answers from the server…</source>
        <translation>Die Antworten von %1 werden vom Server gelesen…</translation>
    </message>
    <message>
        <source>Abacuro  -  Practice progress of %1</source>
        <translation>Abacuro  -  Übungsfortschritt von %1</translation>
    </message>
    <message>
        <source>Export the class&apos;s answers</source>
        <translation>Antworten der Klasse exportieren</translation>
    </message>
    <message>
        <source>Exporting the class&apos;s answers…</source>
        <translation>Die Antworten der Klasse werden exportiert…</translation>
    </message>
    <message>
        <source>%1&apos;s answers as the class server held them at %2.</source>
        <translation>Die Antworten von %1, wie der Klassenserver sie um %2 hatte.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open the practice progress window for parents.</source>
        <translation>Öffnet das Fenster mit dem Übungsfortschritt für Eltern.</translation>
    </message>
    <message>
        <source>Write the whole practice history to &lt;file&gt; as CSV, then end.</source>
        <translation>Schreibt den ganzen Übungsverlauf als CSV in &lt;datei&gt; und endet dann.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --export-history, shown as &lt;file&gt;.</extracomment>
        <translation>datei</translation>
    </message>
    <message>
        <source>A drill game that trains a child&apos;s speed in mental arithmetic.</source>
        <translation>Ein Übungsspiel, das Kinder schneller im Kopfrechnen macht.</translation>
    </message>
    <message>
        <source>Abacuro could not read the practice history: %1</source>
        <translation>Abacuro konnte den Übungsverlauf nicht lesen: %1</translation>
    </message>
    <message>
        <source>Abacuro could not write %1: %2</source>
        <translation>Abacuro konnte %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Abacuro could not export the practice history: %1</source>
        <translation>Abacuro konnte den Übungsverlauf nicht exportieren: %1</translation>
    </message>
    <message>
        <source>Abacuro could not start the progress window (%1: %2)</source>
        <translation>Abacuro konnte das Fortschrittsfenster nicht starten (%1: %2)</translation>
    </message>
    <message>
        <source>Abacuro cannot write %1: its name holds bytes that are not text in the system&apos;s encoding. Give the name again in that encoding, or another name.</source>
        <translation>Abacuro kann %1 nicht schreiben: Der Name enthält Bytes, die in der Zeichenkodierung des Systems kein Text sind. Geben Sie den Namen in dieser Kodierung noch einmal an oder wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Play as the family&apos;s child &lt;name&gt;.</source>
        <translation>Als das Kind &lt;Name&gt; der Familie spielen.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --child, shown as &lt;name&gt;.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abacuro has no child called %1.</source>
        <translation>Abacuro kennt kein Kind namens %1.</translation>
    </message>
    <message>
        <source>With --progress: open the teacher&apos;s view of the class on the class server &lt;service&gt; (a service of pg_service.conf, or an address such as &quot;host=school.example dbname=abacuro&quot;).</source>
        <translation>Mit --progress: die Lehreransicht der Klasse auf dem Klassenserver &lt;Dienst&gt; öffnen (ein Dienst aus pg_service.conf oder eine Adresse wie „host=schule.example dbname=abacuro“).</translation>
    </message>
    <message>
        <source>service</source>
        <extracomment>The value of --class, shown as &lt;service&gt;.</extracomment>
        <translation>Dienst</translation>
    </message>
</context>
<context>
    <name>DrillNarrator</name>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Drücke %1.</translation>
    </message>
    <message>
        <source>Press %1, %2 or %3, then %4.</source>
        <translation>Drücke %1, %2 oder %3, dann %4.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Not %1.</source>
        <translation>Nicht %1.</translation>
    </message>
    <message>
        <source>%1 is %2. Next:</source>
        <translation>%1 ist %2. Nächste Aufgabe:</translation>
    </message>
    <message>
        <source>The scores were cleared.</source>
        <translation>Die Punkte wurden gelöscht.</translation>
    </message>
    <message>
        <source>%1 chosen.</source>
        <translation>%1 gewählt.</translation>
    </message>
    <message>
        <source>Type the answer on the drill picture: press Tab until you reach it.</source>
        <translation>Tippe die Antwort auf dem Rechenbild ein: drücke Tab, bis du dort bist.</translation>
    </message>
    <message>
        <source>Problem %1, score %2, time %3.</source>
        <translation>Aufgabe %1, Punkte %2, Zeit %3.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>erased %1</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>erased %1, %2</source>
        <translation>%1 gelöscht, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
</context>
<context>
    <name>DrillTexts</name>
    <message>
        <source>Next one! Type the Answer and press the Enter key to continue</source>
        <translation>Nächste Aufgabe! Tippe die Antwort ein und drücke die Eingabetaste</translation>
    </message>
    <message>
        <source>Type the Answer and press the Enter key to continue</source>
        <translation>Tippe die Antwort ein und drücke die Eingabetaste</translation>
    </message>
    <message>
        <source>Now click the GO button to START!</source>
        <translation>Klicke jetzt auf GO, um zu STARTEN!</translation>
    </message>
    <message>
        <source>What do you want to do today? Select One of the buttons</source>
        <translation>Was möchtest du heute rechnen? Wähle einen der Knöpfe</translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation>Richtig!!</translation>
    </message>
    <message>
        <source>Oops! You entered </source>
        <extracomment>The typed answer follows, then two line breaks and the hint.</extracomment>
        <translation>Hoppla! Deine Antwort war </translation>
    </message>
    <message>
        <source>. Try again, or click the Solve button to skip this question</source>
        <translation>Versuch es noch einmal, oder klicke auf Lösen, um die Aufgabe zu überspringen</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>A report line&apos;s verdict, after the problem and a tab.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>A report line&apos;s verdict, after the problem and a tab.</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Before the clock at the end of a report line.</extracomment>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source> x </source>
        <extracomment>The multiplication sign between two numbers in the report, with a space on each side: the sign the country&apos;s schools write.</extracomment>
        <translation> · </translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>- having fun with Numbers!</source>
        <translation>- Spaß mit Zahlen!</translation>
    </message>
    <message>
        <source>Problem No.</source>
        <translation>Aufgabe Nr.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>The Scoreboard</source>
        <translation>Die Punktetafel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Correct =</source>
        <translation>Richtig =</translation>
    </message>
    <message>
        <source>Wrong =</source>
        <translation>Falsch =</translation>
    </message>
    <message>
        <source>Assisted =</source>
        <translation>Mit Hilfe =</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>How to use Abacuro</source>
        <translation>So geht Abacuro</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start New session</source>
        <translation>Neue Runde beginnen</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source> Solve the present expression </source>
        <translation> Diese Aufgabe lösen </translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Report</source>
        <translation>&amp;Tagesbericht</translation>
    </message>
    <message>
        <source> View and Print today&apos;s drill </source>
        <translation> Die Übung von heute ansehen und drucken </translation>
    </message>
    <message>
        <source>&amp;Config..</source>
        <translation>&amp;Optionen..</translation>
    </message>
    <message>
        <source> Set range of numbers </source>
        <translation> Zahlenbereiche einstellen </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Beenden </translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Belohnung</translation>
    </message>
    <message>
        <source>A cheerful picture</source>
        <translation>Ein fröhliches Bild</translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of a fact table as a screen reader reads it: the fact, then how well it is known (&quot;7 times 8: Correct and quick&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, picked with its table</source>
        <extracomment>A fact in a table the parent ticks, that a whole table picked covers.</extracomment>
        <translation>%1, mit der ganzen Reihe gewählt</translation>
    </message>
    <message>
        <source>%1, ticked</source>
        <extracomment>A fact in a table the parent ticks: &quot;7 times 8: Correct and quick, ticked&quot;.</extracomment>
        <translation>%1, angekreuzt</translation>
    </message>
    <message>
        <source>%1, not ticked</source>
        <translation>%1, nicht angekreuzt</translation>
    </message>
</context>
<context>
    <name>FamilyFile</name>
    <message>
        <source>The list of children in %1 cannot be used (%2); Abacuro leaves it as it is.</source>
        <translation>Die Liste der Kinder in %1 ist nicht zu gebrauchen (%2); Abacuro lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>it is not a list of children</source>
        <translation>sie ist keine Liste von Kindern</translation>
    </message>
    <message>
        <source>it was written by another version of Abacuro</source>
        <translation>sie wurde von einer anderen Version von Abacuro geschrieben</translation>
    </message>
    <message>
        <source>a child&apos;s entry is damaged</source>
        <translation>der Eintrag eines Kindes ist beschädigt</translation>
    </message>
    <message>
        <source>a child&apos;s name is missing, too long or given twice</source>
        <translation>der Name eines Kindes fehlt, ist zu lang oder doppelt vergeben</translation>
    </message>
    <message>
        <source>the number for the next child is missing</source>
        <translation>die Nummer für das nächste Kind fehlt</translation>
    </message>
    <message>
        <source>Abacuro could not write the list of children to %1: %2</source>
        <translation>Abacuro konnte die Liste der Kinder nicht in %1 schreiben: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Please give the child a name.</source>
        <translation>Bitte geben Sie dem Kind einen Namen.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Ein Name darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>Another child is already called %1.</source>
        <translation>Ein anderes Kind heißt schon %1.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Abacuro  version 1.0  -  having fun with numbers!!</source>
        <translation>Abacuro  Version 1.0  -  Spaß mit Zahlen!!</translation>
    </message>
    <message>
        <source>The object of Abacuro is to improve speed in solving basic math operations. With enough practice,</source>
        <translation>Mit Abacuro rechnet Ihr Kind die Grundrechenarten immer schneller. Mit genug Übung</translation>
    </message>
    <message>
        <source>the child is able to mentally solve larger math problems with ease.</source>
        <translation>löst es auch größere Aufgaben mühelos im Kopf.</translation>
    </message>
    <message>
        <source>Set the range of numbers by clicking the Config button. Start with low numbers and gradually</source>
        <translation>Die Zahlenbereiche stellen Sie mit dem Knopf Optionen ein. Beginnen Sie mit kleinen Zahlen und</translation>
    </message>
    <message>
        <source>increase the limit, as your child improves on speed. The range can be anywhere between 1 and 999</source>
        <translation>erhöhen Sie die Grenze, sobald Ihr Kind schneller wird. Der Bereich reicht von 1 bis 999</translation>
    </message>
    <message>
        <source>(a great challenge for moms and dads too!).</source>
        <translation>(eine tolle Herausforderung auch für Mamas und Papas!).</translation>
    </message>
    <message>
        <source>To begin, click the Plus button, then</source>
        <translation>Klicken Sie zum Beginnen auf den Plus-Knopf, dann</translation>
    </message>
    <message>
        <source>click the Go button. Hereafter, use the Numeric keypad(quicker) and answer the problems followed</source>
        <translation>auf den Go-Knopf. Danach tippt Ihr Kind die Antworten am Ziffernblock ein (das geht schneller)</translation>
    </message>
    <message>
        <source>by the Enter key, which presents the next problem after the correct answer is supplied. If the answer</source>
        <translation>und drückt die Eingabetaste; nach der richtigen Antwort erscheint die nächste Aufgabe. Ist die Antwort</translation>
    </message>
    <message>
        <source>is wrong, you can re-enter the correct answer. If your child cannot answer the problem, he/she can</source>
        <translation>falsch, kann die richtige Antwort neu eingegeben werden. Kann Ihr Kind eine Aufgabe nicht lösen,</translation>
    </message>
    <message>
        <source>click the Solve button to skip this problem and continue. Your aim should be to complete as many</source>
        <translation>überspringt es sie mit dem Knopf Lösen und macht weiter. Das Ziel ist, so viele Aufgaben wie möglich</translation>
    </message>
    <message>
        <source>problems in as little time as possible. Good Luck!</source>
        <translation>in so kurzer Zeit wie möglich zu lösen. Viel Glück!</translation>
    </message>
    <message>
        <source>At the end of the session, you can view your child&apos;s progress. Click the Today&apos;s Report button. The</source>
        <translation>Am Ende der Runde sehen Sie die Fortschritte Ihres Kindes: Klicken Sie auf Tagesbericht. Der</translation>
    </message>
    <message>
        <source>report shows all the operations your child has completed, which ones were correctly answered, and</source>
        <translation>Bericht zeigt alle Aufgaben, die Ihr Kind gerechnet hat, welche davon richtig waren und</translation>
    </message>
    <message>
        <source>the time spent between problems. There is an option to print this report. You can even copy the</source>
        <translation>die Zeit zwischen den Aufgaben. Sie können den Bericht auch drucken oder ihn</translation>
    </message>
    <message>
        <source>report to the Windows clipboard. To do so, right-click on the report.</source>
        <translation>in die Zwischenablage kopieren. Klicken Sie dazu mit der rechten Maustaste auf den Bericht.</translation>
    </message>
    <message>
        <source>The Reset button clears all the scores for a new session. Thank you for trying out Abacuro.</source>
        <translation>Der Knopf Neu löscht alle Punkte für eine neue Runde. Danke, dass Sie Abacuro ausprobieren.</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The practice journal is switched off, so this was not written down.</source>
        <translation>Der Übungsverlauf ist ausgeschaltet, daher wurde dies nicht gespeichert.</translation>
    </message>
    <message>
        <source>The practice journal was damaged. It was put aside as %1, and a new, empty journal was started.</source>
        <translation>Der Übungsverlauf war beschädigt. Er wurde als %1 beiseitegelegt, und ein neuer, leerer Übungsverlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The practice journal %1 was written by a newer Abacuro. It can be read, but nothing new is written into it.</source>
        <translation>Der Übungsverlauf %1 wurde von einem neueren Abacuro geschrieben. Er kann gelesen werden, aber es wird nichts Neues hineingeschrieben.</translation>
    </message>
    <message>
        <source>The practice journal %1 may not be changed, so new answers are not written down.</source>
        <translation>Der Übungsverlauf %1 darf nicht geändert werden, daher werden neue Antworten nicht gespeichert.</translation>
    </message>
    <message>
        <source>There is a folder named %1 where the practice journal should be, so nothing is written down.</source>
        <translation>Wo der Übungsverlauf liegen sollte, ist ein Ordner namens %1, daher wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>The practice journal %1 could not be opened, so nothing is written down.</source>
        <translation>Der Übungsverlauf %1 konnte nicht geöffnet werden, daher wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so the last answer was not written down in the practice journal.</source>
        <translation>Die Festplatte ist voll oder hat das Schreiben verweigert, daher wurde die letzte Antwort nicht im Übungsverlauf gespeichert.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so the last answer was not written down.</source>
        <translation>Ein anderes Abacuro hat den Übungsverlauf zu lange belegt, daher wurde die letzte Antwort nicht gespeichert.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so the last answer was not written down.</source>
        <translation>Mit dem Übungsverlauf %1 ist etwas schiefgegangen, daher wurde die letzte Antwort nicht gespeichert.</translation>
    </message>
    <message>
        <source>The practice journal could not be exported: %1</source>
        <translation>Der Übungsverlauf konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>The file %1 was not a practice journal but another program&apos;s. It was put aside as %2, unchanged, and a new, empty journal was started.</source>
        <translation>Die Datei %1 war kein Übungsverlauf, sondern gehört einem anderen Programm. Sie wurde unverändert als %2 beiseitegelegt, und ein neuer, leerer Übungsverlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The folder %1 that holds the practice journal may not be changed, so new answers are not written down. What the journal holds can still be read. To keep a history again, give your user account the right to write in that folder.</source>
        <translation>Der Ordner %1, in dem der Übungsverlauf liegt, darf nicht geändert werden, daher werden neue Antworten nicht festgehalten. Was der Übungsverlauf enthält, lässt sich weiterhin lesen. Damit wieder ein Verlauf gespeichert wird, geben Sie Ihrem Benutzerkonto das Recht, in diesen Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>The disk is full, so the practice journal %1 could not be made ready and nothing is written down. Free some space on the disk: a game that is running writes its answers as soon as there is room.</source>
        <translation>Die Festplatte ist voll, daher konnte der Übungsverlauf %1 nicht vorbereitet werden, und nichts wird festgehalten. Schaffen Sie Platz auf der Festplatte: Ein laufendes Abacuro schreibt seine Antworten, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>The disk could not read all of the practice journal %1, so some answers may be missing here.</source>
        <translation>Die Festplatte konnte den Übungsverlauf %1 nicht ganz lesen, daher können hier Antworten fehlen.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so a new session could not be begun in the practice journal.</source>
        <translation>Die Festplatte ist voll oder hat das Schreiben verweigert, daher konnte im Übungsverlauf keine neue Runde begonnen werden.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so the change was not saved in the practice journal. Free some space on the disk and try again.</source>
        <translation>Die Festplatte ist voll oder hat das Schreiben verweigert, daher wurde die Änderung nicht im Übungsverlauf gespeichert. Schaffen Sie Platz auf der Festplatte und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so it could not be read just now. Try again in a moment.</source>
        <translation>Ein anderes Abacuro hat den Übungsverlauf zu lange belegt, daher konnte er gerade nicht gelesen werden. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so a new session could not be begun in it.</source>
        <translation>Ein anderes Abacuro hat den Übungsverlauf zu lange belegt, daher konnte darin keine neue Runde begonnen werden.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so the change was not saved. Try again in a moment.</source>
        <translation>Ein anderes Abacuro hat den Übungsverlauf zu lange belegt, daher wurde die Änderung nicht gespeichert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Part of the practice journal %1 could not be read: the file may be damaged. Nothing in it was changed.</source>
        <translation>Ein Teil des Übungsverlaufs %1 konnte nicht gelesen werden: Die Datei ist vielleicht beschädigt. Darin wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so a new session could not be begun in it.</source>
        <translation>Mit dem Übungsverlauf %1 ist etwas schiefgegangen, daher konnte darin keine neue Runde begonnen werden.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so the change was not saved.</source>
        <translation>Mit dem Übungsverlauf %1 ist etwas schiefgegangen, daher wurde die Änderung nicht gespeichert.</translation>
    </message>
    <message>
        <source>The export is not complete: the practice journal %1 could not be read past its answer of %2; the file may be damaged. The answers up to then are in the export. Rows written: %3.</source>
        <translation>Der Export ist nicht vollständig: Der Übungsverlauf %1 konnte nach seiner Antwort vom %2 nicht weiter gelesen werden; die Datei ist vielleicht beschädigt. Die Antworten bis dahin stehen im Export. Geschriebene Zeilen: %3.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a class</source>
        <translation>Mit einer Klasse verbinden</translation>
    </message>
    <message>
        <source>The class&apos;s teacher gives the server, the class and a login with its password. This computer then sends the answers to the class.</source>
        <translation>Die Lehrkraft der Klasse nennt den Server, die Klasse und einen Anmeldenamen mit seinem Passwort. Dieser Computer sendet dann die Antworten an die Klasse.</translation>
    </message>
    <message>
        <source>The class&apos;s teacher gives the server, the class and a login with its password. This computer then sends %1&apos;s answers to the class.</source>
        <translation>Die Lehrkraft der Klasse nennt den Server, die Klasse und einen Anmeldenamen mit seinem Passwort. Dieser Computer sendet dann die Antworten von %1 an die Klasse.</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Anmeldename:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>The password could not be kept in %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Passwort konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The class could not be kept: %1</source>
        <translation>Die Klasse konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Jo&amp;in code:</source>
        <extracomment>The line of the administrator&apos;s tool that carries the server, the class and the login.</extracomment>
        <translation>Beitritts&amp;code:</translation>
    </message>
    <message>
        <source>This is not a join code of the class.</source>
        <translation>Das ist kein Beitrittscode der Klasse.</translation>
    </message>
</context>
<context>
    <name>ParentLock</name>
    <message>
        <source>The parent&apos;s lock cannot be made on this computer.</source>
        <translation>Die Elternsperre lässt sich auf diesem Computer nicht einrichten.</translation>
    </message>
    <message>
        <source>There is not enough memory to make the parent&apos;s lock.</source>
        <translation>Für die Elternsperre ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock could not be saved: %1</source>
        <translation>Die Elternsperre konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The parent&apos;s lock could not be removed: %1</source>
        <translation>Die Elternsperre konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>A PIN is 4 to 8 digits.</source>
        <translation>Eine PIN hat 4 bis 8 Ziffern.</translation>
    </message>
</context>
<context>
    <name>ParentLockEditor</name>
    <message>
        <source>Choose a PIN of 4 to 8 digits. The range dialog and the progress window will ask for it.</source>
        <translation>Wählen Sie eine PIN aus 4 bis 8 Ziffern. Die Zahlenbereiche und der Übungsfortschritt fragen dann danach.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is on. Change its PIN, or remove the lock?</source>
        <translation>Die Elternsperre ist eingeschaltet. Die PIN ändern oder die Sperre entfernen?</translation>
    </message>
    <message>
        <source>C&amp;hange the PIN…</source>
        <translation>PIN ä&amp;ndern…</translation>
    </message>
    <message>
        <source>&amp;Remove the lock</source>
        <translation>Sperre &amp;entfernen</translation>
    </message>
    <message>
        <source>Type the current PIN to change it.</source>
        <translation>Geben Sie die jetzige PIN ein, um sie zu ändern.</translation>
    </message>
    <message>
        <source>Choose the new PIN, 4 to 8 digits.</source>
        <translation>Wählen Sie die neue PIN, 4 bis 8 Ziffern.</translation>
    </message>
    <message>
        <source>Type the current PIN to remove the lock.</source>
        <translation>Geben Sie die jetzige PIN ein, um die Sperre zu entfernen.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is off: the range dialog and the progress window open without a PIN.</source>
        <translation>Die Elternsperre ist ausgeschaltet: Die Zahlenbereiche und der Übungsfortschritt öffnen sich ohne PIN.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is on: the range dialog and the progress window ask for the PIN.</source>
        <translation>Die Elternsperre ist eingeschaltet: Die Zahlenbereiche und der Übungsfortschritt fragen nach der PIN.</translation>
    </message>
</context>
<context>
    <name>PictureButtonKeys</name>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>P</source>
        <comment>the letter that chooses Plus with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Minus, Multiply and the score</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the letter that chooses Minus with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Plus, Multiply and the score</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>M</source>
        <comment>the letter that chooses Multiply with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Plus, Minus and the score</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>the letter that says the problem number, the score and the time with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Plus, Minus and Multiply</comment>
        <translation>Q</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>The parent&apos;s lock cannot be read. To remove it, the computer account&apos;s owner deletes the file %1</source>
        <translation>Die Elternsperre lässt sich nicht lesen. Um sie zu entfernen, löscht der Inhaber des Benutzerkontos die Datei %1</translation>
    </message>
    <message>
        <source>Abacuro - Parent&apos;s lock</source>
        <translation>Abacuro - Elternsperre</translation>
    </message>
    <message>
        <source>&amp;PIN:</source>
        <translation>&amp;PIN:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Neue PIN wiederholen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The two PINs are not the same. Type the new PIN twice.</source>
        <translation>Die beiden PINs sind nicht gleich. Geben Sie die neue PIN zweimal ein.</translation>
    </message>
    <message>
        <source>That PIN is not right. Try again.</source>
        <translation>Diese PIN stimmt nicht. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>That PIN is not right. OK can be pressed again in %1 s.</source>
        <translation>Diese PIN stimmt nicht. OK geht wieder in %1 s.</translation>
    </message>
</context>
<context>
    <name>PracticePlanDialog</name>
    <message>
        <source>Abacuro  -  Practice plan</source>
        <translation>Abacuro  -  Übungsplan</translation>
    </message>
    <message>
        <source>&amp;How your child practises:</source>
        <translation>&amp;Wie Ihr Kind übt:</translation>
    </message>
    <message>
        <source>&amp;How %1 practises:</source>
        <translation>&amp;Wie %1 übt:</translation>
    </message>
    <message>
        <source>Plain drill (every problem by chance)</source>
        <translation>Einfaches Üben (jede Aufgabe zufällig)</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Übungsplan</translation>
    </message>
    <message>
        <source>A practice plan brings back the facts missed or slow soon, and then at growing intervals, among facts already known. The ranges, the judging and the scores stay as they are.</source>
        <translation>Ein Übungsplan bringt falsche oder langsame Aufgaben bald wieder, dann in wachsenden Abständen, zwischen Aufgaben, die schon sitzen. Zahlenbereiche, Bewertung und Punkte bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Facts the plan practises</source>
        <translation>&amp;Aufgaben, die der Plan übt</translation>
    </message>
    <message>
        <source>With nothing picked, the plan practises every fact within the ranges; what is picked outside them is left out.</source>
        <translation>Ist nichts gewählt, übt der Plan jede Aufgabe in den Zahlenbereichen; was außerhalb gewählt ist, bleibt weg.</translation>
    </message>
    <message>
        <source>Adding:</source>
        <translation>Plus:</translation>
    </message>
    <message>
        <source>Subtracting:</source>
        <translation>Minus:</translation>
    </message>
    <message>
        <source>Times tables:</source>
        <translation>Einmaleins:</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <extracomment>A check box that picks every addition with this number: &quot;Adding 7&quot;.</extracomment>
        <translation>Plus %1</translation>
    </message>
    <message>
        <source>Subtracting %1</source>
        <translation>Minus %1</translation>
    </message>
    <message>
        <source>The %1 times table</source>
        <translation>Die %1er-Reihe</translation>
    </message>
    <message>
        <source>Adding within &amp;10</source>
        <translation>Plus bis &amp;10</translation>
    </message>
    <message>
        <source>Adding within &amp;20</source>
        <translation>Plus bis &amp;20</translation>
    </message>
    <message>
        <source>Or tick single facts in the tables, by a click or by the arrow keys and Space; the colours show how well each is known:</source>
        <translation>Oder einzelne Aufgaben in den Tafeln ankreuzen, per Klick oder mit den Pfeiltasten und der Leertaste; die Farben zeigen, wie gut jede sitzt:</translation>
    </message>
    <message>
        <source>Where the plan&apos;s facts stand today, as last saved:</source>
        <translation>Wo die Aufgaben des gespeicherten Plans heute stehen:</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Sitzt</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Im Lernen</translation>
    </message>
    <message>
        <source>Not yet tried</source>
        <translation>Noch nicht geübt</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>Slipped this week</source>
        <translation>Diese Woche vergessen</translation>
    </message>
    <message>
        <source>The plan today</source>
        <translation>Der Plan heute</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>The facts saved for the plan could not be read; pick them again.</source>
        <translation>Die für den Plan gespeicherten Aufgaben ließen sich nicht lesen; bitte neu wählen.</translation>
    </message>
    <message>
        <source>Facts within the ranges: addition %1, subtraction %2, multiplication %3.</source>
        <translation>Aufgaben in den Zahlenbereichen: Addition %1, Subtraktion %2, Multiplikation %3.</translation>
    </message>
    <message>
        <source>None of the facts picked lies within the ranges (addition %1 to %2, subtraction %3 to %4, multiplication %5 to %6), so the plan was not saved. Pick other facts, or change the ranges in the game.</source>
        <translation>Keine der gewählten Aufgaben liegt in den Zahlenbereichen (Addition %1 bis %2, Subtraktion %3 bis %4, Multiplikation %5 bis %6), darum wurde der Plan nicht gespeichert. Wählen Sie andere Aufgaben oder ändern Sie die Zahlenbereiche im Spiel.</translation>
    </message>
    <message>
        <source>The practice plan could not be saved: %1</source>
        <translation>Der Übungsplan konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Became fluent this week</source>
        <translation>Diese Woche gelernt</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Correct and quick</source>
        <translation>Richtig und schnell</translation>
    </message>
    <message>
        <source>Correct but slower</source>
        <translation>Richtig, aber langsamer</translation>
    </message>
    <message>
        <source>Not yet met</source>
        <translation>Noch nicht vorgekommen</translation>
    </message>
    <message>
        <source>try</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>tries</source>
        <translation>Versuchen</translation>
    </message>
    <message numerus="yes">
        <source>: %1 wrong of %2 %3, median %4 s</source>
        <translation>
            <numerusform>: %1 falsch bei %2 %3, Median %4 s</numerusform>
            <numerusform>: %1 falsch bei %2 %3, Median %4 s</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Wrong or solved with help</source>
        <translation>Falsch oder mit Hilfe gelöst</translation>
    </message>
    <message>
        <source>%1: solved with help</source>
        <translation>%1: mit Hilfe gelöst</translation>
    </message>
    <message>
        <source>%1: solved with help %2 times</source>
        <translation>%1: %2-mal mit Hilfe gelöst</translation>
    </message>
    <message>
        <source>, solved with help</source>
        <translation>, mit Hilfe gelöst</translation>
    </message>
    <message>
        <source>, solved with help %1 times</source>
        <translation>, %1-mal mit Hilfe gelöst</translation>
    </message>
</context>
<context>
    <name>ProgressProgram</name>
    <message>
        <source>Type the parent&apos;s PIN to see the practice progress.</source>
        <translation>Geben Sie die PIN der Eltern ein, um den Übungsfortschritt zu sehen.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 chart</source>
        <translation>Diagramm %1</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Aufgabentafel %1</translation>
    </message>
    <message>
        <source>Abacuro  -  Practice progress</source>
        <translation>Abacuro  -  Übungsfortschritt</translation>
    </message>
    <message>
        <source>Practice progress</source>
        <translation>Übungsfortschritt</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Keep a history</source>
        <translation>&amp;Verlauf speichern</translation>
    </message>
    <message>
        <source>Erase &amp;history…</source>
        <translation>Verlauf &amp;löschen…</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>Übers&amp;icht</translation>
    </message>
    <message>
        <source>&amp;To practise</source>
        <translation>&amp;Noch üben</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Tafeln</translation>
    </message>
    <message>
        <source>Sess&amp;ions</source>
        <translation>&amp;Runden</translation>
    </message>
    <message>
        <source>Days practised:</source>
        <translation>Übungstage:</translation>
    </message>
    <message>
        <source>Drill time:</source>
        <translation>Übungszeit:</translation>
    </message>
    <message>
        <source>Problems to practise</source>
        <translation>Aufgaben zum Üben</translation>
    </message>
    <message>
        <source>&amp;Quick within:</source>
        <translation>Schnell &amp;bis:</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>&amp;Open report</source>
        <translation>Bericht ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Nothing practised yet.

When your child plays Abacuro, every answer is kept here on this computer: the days practised, how quick and how right the answers are, and the problems that still need practice.</source>
        <translation>Noch nichts geübt.

Wenn Ihr Kind mit Abacuro spielt, wird jede Antwort hier auf diesem Computer aufbewahrt: die Übungstage, wie schnell die Antworten kommen und wie viele richtig sind, und welche Aufgaben noch Übung brauchen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 right of %3 (%4 %)</source>
        <translation>
            <numerusform>%1: %2 von %3 richtig (%4 %)</numerusform>
            <numerusform>%1: %2 von %3 richtig (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>, median answer %1</source>
        <translation>, Antwortzeit (Median) %1</translation>
    </message>
    <message>
        <source>Problems done</source>
        <translation>Gerechnete Aufgaben</translation>
    </message>
    <message>
        <source>Right answers (%)</source>
        <translation>Richtige Antworten (%)</translation>
    </message>
    <message>
        <source>Median answer time (s)</source>
        <translation>Antwortzeit (Median) in s</translation>
    </message>
    <message>
        <source>Nothing to practise: every problem was right and quick.</source>
        <translation>Nichts zu üben: Jede Aufgabe war richtig und schnell.</translation>
    </message>
    <message>
        <source>Export the practice history</source>
        <translation>Übungsverlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Erase the whole practice history? Every session and answer kept on this computer is removed, and this cannot be undone.</source>
        <translation>Den ganzen Übungsverlauf löschen? Jede Runde und jede Antwort auf diesem Computer wird entfernt, und das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The history could not be erased: %1</source>
        <translation>Der Verlauf konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Nothing was practised in the last 7 days.

Pick a longer period above to see the earlier practice.</source>
        <translation>In den letzten 7 Tagen wurde nichts geübt.

Wählen Sie oben einen längeren Zeitraum, um frühere Übungen zu sehen.</translation>
    </message>
    <message>
        <source>Nothing was practised in the last 30 days.

Pick a longer period above to see the earlier practice.</source>
        <translation>In den letzten 30 Tagen wurde nichts geübt.

Wählen Sie oben einen längeren Zeitraum, um frühere Übungen zu sehen.</translation>
    </message>
    <message>
        <source>Nothing was practised in the whole history.</source>
        <translation>Im ganzen Verlauf wurde nichts geübt.</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The days under a chart, as QDate::toString reads the pattern: &quot;4 Dec&quot;. MMM is the short month name in the language shown.</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>A day a screen reader reads out, as QDate::toString reads the pattern: &quot;4 December&quot;.</extracomment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>Problems done (answered right, solved or skipped):</source>
        <translation>Erledigte Aufgaben (richtig, mit Hilfe oder übersprungen):</translation>
    </message>
    <message>
        <source>The problems answered wrong or solved with help most often, then the slowest:</source>
        <translation>Die Aufgaben, die am häufigsten falsch beantwortet oder mit Hilfe gelöst wurden, danach die langsamsten:</translation>
    </message>
    <message>
        <source>The fact tables show the addition and multiplication facts from 1 to 12. This period has none of them.</source>
        <translation>Die Tafeln zeigen Einspluseins und Einmaleins im Zahlenraum 1 bis 12. In diesem Zeitraum kam keine solche Aufgabe vor.</translation>
    </message>
    <message>
        <source>Once Enter with no answer</source>
        <translation>Einmal die Eingabetaste ohne Antwort gedrückt</translation>
    </message>
    <message>
        <source>%1 times Enter with no answer</source>
        <translation>%1-mal die Eingabetaste ohne Antwort gedrückt</translation>
    </message>
    <message>
        <source>1 problem beyond 1 to 12 is not shown.</source>
        <translation>1 Aufgabe außerhalb von 1 bis 12 wird nicht gezeigt.</translation>
    </message>
    <message>
        <source>%1 problems beyond 1 to 12 are not shown.</source>
        <translation>%1 Aufgaben außerhalb von 1 bis 12 werden nicht gezeigt.</translation>
    </message>
    <message>
        <source>&amp;Look at the earlier journal</source>
        <translation>Frü&amp;heren Verlauf ansehen</translation>
    </message>
    <message>
        <source>This practice journal, %1, is only read here: nothing in it is changed.</source>
        <translation>Dieser Übungsverlauf, %1, wird hier nur gelesen: Darin wird nichts geändert.</translation>
    </message>
    <message>
        <source>An earlier practice journal could not be used and was put aside, unchanged, as %1. The history shown here was kept after that. You can look at what can still be read of it; once you no longer need it, you may delete the file.</source>
        <translation>Ein früherer Übungsverlauf war nicht mehr zu gebrauchen und wurde unverändert als %1 beiseitegelegt. Der Verlauf, den Sie hier sehen, wurde danach gespeichert. Sie können ansehen, was sich davon noch lesen lässt; wenn Sie ihn nicht mehr brauchen, können Sie die Datei löschen.</translation>
    </message>
    <message>
        <source>The disk that holds the practice journal has only %1 free, so new answers may not be written down. Free some space on it: a game that is running writes the answers it kept waiting as soon as there is room.</source>
        <translation>Auf der Festplatte mit dem Übungsverlauf sind nur noch %1 frei, daher werden neue Antworten vielleicht nicht festgehalten. Schaffen Sie dort Platz: Ein laufendes Abacuro schreibt die Antworten, die es zurückgehalten hat, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>What a screen reader calls the tabbed pages of the progress window.</extracomment>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Parent&apos;s lo&amp;ck…</source>
        <translation>Eltern&amp;sperre…</translation>
    </message>
    <message>
        <source>Childre&amp;n…</source>
        <translation>Kin&amp;der…</translation>
    </message>
    <message>
        <source>Chil&amp;d:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Each child&apos;s practice in the last 7 days:</source>
        <translation>Die Übung jedes Kindes in den letzten 7 Tagen:</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Days practised</source>
        <translation>Übungstage</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Median answer</source>
        <translation>Antwortzeit (Median)</translation>
    </message>
    <message>
        <source>Childr&amp;en</source>
        <translation>Alle Kind&amp;er</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A child&apos;s share of right answers, in percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Export the history of %1 alone, or of every child?</source>
        <translation>Nur den Verlauf von %1 exportieren oder den aller Kinder?</translation>
    </message>
    <message>
        <source>Only %1&apos;s</source>
        <translation>Nur %1</translation>
    </message>
    <message>
        <source>Every child&apos;s</source>
        <translation>Alle Kinder</translation>
    </message>
    <message>
        <source>Erase the practice history of %1 alone, or of every child? What is erased is removed from this computer, and this cannot be undone.</source>
        <translation>Nur den Übungsverlauf von %1 löschen oder den aller Kinder? Was gelöscht wird, wird von diesem Computer entfernt, und das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Pr&amp;actice plan…</source>
        <translation>Übungs&amp;plan…</translation>
    </message>
    <message>
        <source>No threshold is suggested from the typing yet: that takes at least %1 quick right answers (right, with the first digit within %2) of the last 30 days; so far: %3.</source>
        <translation>Aus dem Tippen wird noch keine Schwelle vorgeschlagen: Dafür braucht es mindestens %1 schnelle richtige Antworten (richtig, die erste Ziffer innerhalb von %2) der letzten 30 Tage; bisher: %3.</translation>
    </message>
    <message>
        <source>Suggested from the typing: %1. Over %2 quick right answers of the last 30 days, the median time from the first digit to Enter is %3; %4 to recall and that time to type make the threshold, so that a slow typist is not judged slow at recall.</source>
        <translation>Vorschlag aus dem Tippen: %1. Bei %2 schnellen richtigen Antworten der letzten 30 Tage liegt der Median der Zeit von der ersten Ziffer bis zur Eingabetaste bei %3; %4 zum Erinnern und diese Zeit zum Tippen ergeben die Schwelle, damit ein langsamer Tipper nicht als langsam im Rechnen gilt.</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>%1 &amp;übernehmen</translation>
    </message>
    <message>
        <source>Use %1 as the threshold</source>
        <translation>%1 als Schwelle übernehmen</translation>
    </message>
    <message>
        <source>&amp;View a class…</source>
        <translation>Klasse &amp;öffnen…</translation>
    </message>
    <message>
        <source>Median think</source>
        <translation>Denkzeit (Median)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>ReportMonth</name>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez.</translation>
    </message>
</context>
<context>
    <name>TallyAccessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Nothing was printed: there is no default printer.

Please set up a printer as the default one and try again.</source>
        <translation>Es wurde nichts gedruckt: Es gibt keinen Standarddrucker.

Bitte richten Sie einen Drucker als Standarddrucker ein und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printing service of this computer cannot be reached.

Please check that printing is set up and running, and try again.</source>
        <translation>Es wurde nichts gedruckt: Der Druckdienst dieses Computers ist nicht erreichbar.

Bitte prüfen Sie, ob das Drucken eingerichtet ist und läuft, und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer &quot;%1&quot; did not accept the document.

Please check the printer and try again.</source>
        <translation>Es wurde nichts gedruckt: Der Drucker „%1“ hat das Dokument nicht angenommen.

Bitte prüfen Sie den Drucker und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Nothing was printed: the document could not be prepared for printing.</source>
        <translation>Es wurde nichts gedruckt: Das Dokument konnte nicht für den Druck vorbereitet werden.</translation>
    </message>
</context>
<context>
    <name>frmAbacuro</name>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>How to use Abacuro</source>
        <translation>So geht Abacuro</translation>
    </message>
    <message>
        <source>Nothing to report. You need to do some math drills first</source>
        <translation>Noch nichts zu berichten. Rechne erst ein paar Aufgaben</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Type the parent&apos;s PIN to change the number ranges.</source>
        <translation>Geben Sie die PIN der Eltern ein, um die Zahlenbereiche zu ändern.</translation>
    </message>
    <message>
        <source>Abacuro - %1</source>
        <extracomment>The drill window&apos;s title for the window manager while a child of the family plays; %1 is the child&apos;s name.</extracomment>
        <translation>Abacuro - %1</translation>
    </message>
</context>
<context>
    <name>frmChooser</name>
    <message>
        <source>Abacuro - Who is playing?</source>
        <translation>Abacuro - Wer spielt?</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>End Abacuro without playing</source>
        <translation>Abacuro beenden, ohne zu spielen</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Add</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Lowest number</source>
        <translation>Kleinste Zahl</translation>
    </message>
    <message>
        <source>Highest number</source>
        <translation>Größte Zahl</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Abacuro will use the above settings to generate the numbers used in the math expressions.</source>
        <translation>Abacuro wählt die Zahlen der Rechenaufgaben aus den Bereichen oben.</translation>
    </message>
    <message>
        <source>To change the range, use the slider bars - the adjacent numbers will change. Click OK to save the changes, or Cancel to discard.</source>
        <translation>Die Regler ändern die Bereiche, die Zahlen daneben zeigen sie an. OK speichert die Änderungen, Abbrechen verwirft sie.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Abacuro - Configure the Range for the numbers (between 1 and 999)</source>
        <translation>Abacuro - Zahlenbereiche einstellen (zwischen 1 und 999)</translation>
    </message>
    <message>
        <source>Abacuro - NO RANGE??</source>
        <translation>Abacuro - KEIN BEREICH??</translation>
    </message>
    <message>
        <source>The Minimum and Maximum numbers are the same!<byte value="xd"/>
There is NO range to pick from. Please correct this then click OK</source>
        <translation>Die kleinste und die größte Zahl sind gleich!<byte value="xd"/>
Es gibt KEINEN Bereich zum Auswählen. Bitte korrigieren Sie das und klicken Sie dann auf OK</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Abacuro could not save the new ranges.

They are used until the game is closed; the next time it starts, it uses the ranges saved before.</source>
        <translation>Abacuro konnte die neuen Bereiche nicht speichern.

Sie gelten, bis das Spiel geschlossen wird; beim nächsten Start gelten wieder die zuvor gespeicherten Bereiche.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Abacuro - Print</source>
        <translation>Abacuro - Drucken</translation>
    </message>
    <message>
        <source>Abacuro  -  Today&apos;s Report</source>
        <translation>Abacuro  -  Tagesbericht</translation>
    </message>
    <message>
        <source>Right-click inside the window for clipboard options.</source>
        <translation>Rechtsklick in das Fenster zeigt die Optionen der Zwischenablage.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Make sure the Printer turned on, and is ready to print.

OK to Print?</source>
        <translation>Ist der Drucker eingeschaltet und bereit zum Drucken?

Jetzt drucken?</translation>
    </message>
    <message>
        <source>Today&apos;s Report text</source>
        <translation>Text des Tagesberichts</translation>
    </message>
</context>
</TS>
