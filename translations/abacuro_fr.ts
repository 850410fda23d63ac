<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BuildReport</name>
    <message>
        <source>Today&apos;s Report</source>
        <translation>Bilan du jour</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Total problems done : </source>
        <translation>Calculs faits&#xa0;: </translation>
    </message>
    <message>
        <source>Total Correct Answers: </source>
        <translation>Bonnes réponses&#xa0;: </translation>
    </message>
    <message>
        <source>Total Wrong Answers: </source>
        <translation>Mauvaises réponses&#xa0;: </translation>
    </message>
    <message>
        <source>  (including repeated problems)</source>
        <translation>  (calculs répétés compris)</translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Score&#xa0;: </translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation>Temps passé&#xa0;: </translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>The report&apos;s date. %1 is the month&apos;s short name, %2 the day of the month in two digits (05), %3 the year, %4 the day of the month without a leading zero (5).</extracomment>
        <translation>%4 %1 %3</translation>
    </message>
</context>
<context>
    <name>ChildButton</name>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <source>Abacuro  -  Children</source>
        <translation>Abacuro  -  Enfants</translation>
    </message>
    <message>
        <source>Each child has ranges and a history of their own. The first child added takes the history kept so far.</source>
        <translation>Chaque enfant a ses propres plages et son propre historique. Le premier enfant ajouté reprend l&apos;historique gardé jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>&amp;Add as a new child</source>
        <translation>&amp;Ajouter comme nouvel enfant</translation>
    </message>
    <message>
        <source>&amp;Save for the chosen child</source>
        <translation>&amp;Enregistrer pour l&apos;enfant choisi</translation>
    </message>
    <message>
        <source>&amp;Remove the chosen child…</source>
        <translation>&amp;Retirer l&apos;enfant choisi…</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Remove %1? Their history can be kept aside: it is no longer shown, but stays in exported files. Or it can be erased, which cannot be undone.</source>
        <translation>Retirer %1&#xa0;? Son historique peut être mis de côté&#xa0;: il n&apos;est plus affiché, mais reste dans les fichiers exportés. Ou il peut être effacé, sans retour possible.</translation>
    </message>
    <message>
        <source>&amp;Keep it aside</source>
        <translation>&amp;Mettre de côté</translation>
    </message>
    <message>
        <source>&amp;Erase it</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>The history of %1 could not be erased: %2</source>
        <translation>L&apos;historique de %1 n&apos;a pas pu être effacé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>The class in %1 cannot be used (%2).</source>
        <translation>La classe dans %1 est inutilisable (%2).</translation>
    </message>
    <message>
        <source>it is of another version</source>
        <translation>il est d&apos;une autre version</translation>
    </message>
    <message>
        <source>the server, the login or this computer&apos;s id is missing</source>
        <translation>il manque le serveur, l&apos;identifiant ou l&apos;identité de cet ordinateur</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>the server refused the password</source>
        <translation>le serveur a refusé le mot de passe</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was not accepted</source>
        <translation>le certificat du serveur n&apos;a pas été accepté</translation>
    </message>
    <message>
        <source>the server does not take new rows at the moment</source>
        <translation>le serveur n&apos;accepte pas de nouvelles lignes pour le moment</translation>
    </message>
    <message>
        <source>the server refused the login for this class</source>
        <translation>le serveur a refusé l&apos;identifiant pour cette classe</translation>
    </message>
    <message>
        <source>the practice journal on this computer cannot be read</source>
        <translation>l&apos;historique des exercices de cet ordinateur est illisible</translation>
    </message>
    <message>
        <source>the PostgreSQL driver is not installed on this computer</source>
        <translation>le pilote PostgreSQL n&apos;est pas installé sur cet ordinateur</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>le serveur a signalé une erreur</translation>
    </message>
</context>
<context>
    <name>ClassHeatMapView</name>
    <message>
        <source>%1 facts of the class</source>
        <translation>Tables de la classe&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n children fluent</source>
        <extracomment>A cell of the class&apos;s fact table as a screen reader reads it: the fact, then how many of the class&apos;s children are fluent in it (&quot;7 times 8: 12 of 25 children fluent&quot;).</extracomment>
        <translation>
            <numerusform>%1&#xa0;: juste et rapide chez %2 enfant sur %n</numerusform>
            <numerusform>%1&#xa0;: juste et rapide chez %2 enfants sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Children fluent:</source>
        <extracomment>Before the colours of the class&apos;s fact tables, each followed by its counts.</extracomment>
        <translation>Enfants justes et rapides&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ClassReader</name>
    <message>
        <source>The class&apos;s address cannot be used.</source>
        <translation>L&apos;adresse de la classe est inutilisable.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Il manque sur cet ordinateur le pilote PostgreSQL de Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The class server cannot be reached.</source>
        <translation>Le serveur de la classe est injoignable.</translation>
    </message>
    <message>
        <source>The class server&apos;s connection is not secure: its certificate was not accepted, or it offers no TLS.</source>
        <translation>La connexion au serveur de la classe n&apos;est pas sûre&#xa0;: son certificat n&apos;a pas été accepté, ou il n&apos;offre pas TLS.</translation>
    </message>
    <message>
        <source>The class server refused the password.</source>
        <translation>Le serveur de la classe a refusé le mot de passe.</translation>
    </message>
    <message>
        <source>The class server refused the connection.</source>
        <translation>Le serveur de la classe a refusé la connexion.</translation>
    </message>
    <message>
        <source>The class server could not be read.</source>
        <translation>Le serveur de la classe n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The class&apos;s answers could not be written to %1.</source>
        <translation>Les réponses de la classe n&apos;ont pas pu être écrites dans %1.</translation>
    </message>
</context>
<context>
    <name>ClassRow</name>
    <message>
        <source>Class</source>
        <extracomment>What a screen reader calls the progress window&apos;s row of the child&apos;s class.</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Leave the cl&amp;ass…</source>
        <translation>&amp;Quitter la classe…</translation>
    </message>
    <message>
        <source>&amp;Join a class…</source>
        <translation>Re&amp;joindre une classe…</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Leave the class %1? The answers it has received stay on the server; this computer sends no more.</source>
        <extracomment>%1 the class&apos;s name.</extracomment>
        <translation>Quitter la classe %1&#xa0;? Les réponses qu&apos;elle a reçues restent sur le serveur&#xa0;; cet ordinateur n&apos;en envoie plus.</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The class could not be left: %1</source>
        <translation>La classe n&apos;a pas pu être quittée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ClassStatusText</name>
    <message>
        <source>Class %1 on %2.</source>
        <extracomment>%1 the class, %2 the server&apos;s address and port.</extracomment>
        <translation>Classe %1 sur %2.</translation>
    </message>
    <message>
        <source>It last received answers on %1.</source>
        <extracomment>%1 a date and time.</extracomment>
        <translation>Elle a reçu des réponses pour la dernière fois le %1.</translation>
    </message>
    <message>
        <source>It has not received answers from this computer yet.</source>
        <translation>Elle n&apos;a encore reçu aucune réponse de cet ordinateur.</translation>
    </message>
    <message>
        <source>Not now: %1.</source>
        <extracomment>%1 the reason, such as &quot;the server cannot be reached&quot;.</extracomment>
        <translation>Pas maintenant&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Abacuro  -  Class progress</source>
        <translation>Abacuro  -  Suivi de la classe</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>Ouvrir une classe</translation>
    </message>
    <message>
        <source>The class server, as the school gave it: the name of a service of pg_service.conf, or an address such as host=school.example dbname=abacuro user=teacher</source>
        <translation>Le serveur de la classe, tel que l&apos;école l&apos;a donné&#xa0;: le nom d&apos;un service de pg_service.conf, ou une adresse comme host=ecole.example dbname=abacuro user=enseignant</translation>
    </message>
    <message>
        <source>Class progress</source>
        <translation>Suivi de la classe</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>What a screen reader calls the busy mark while the class is read.</extracomment>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>&amp;Enfants</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>E&amp;xport the class…</source>
        <translation>E&amp;xporter la classe…</translation>
    </message>
    <message>
        <source>&amp;Open the child&apos;s progress</source>
        <translation>&amp;Ouvrir les progrès de l&apos;enfant</translation>
    </message>
    <message>
        <source>How many of the class&apos;s children are fluent in each fact: its latest tries right and quick.</source>
        <translation>Combien d&apos;enfants de la classe maîtrisent chaque calcul&#xa0;: leurs derniers essais justes et rapides.</translation>
    </message>
    <message>
        <source>No child of the class has tried a fact yet.</source>
        <translation>Aucun enfant de la classe n&apos;a encore essayé un calcul des tables.</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>Lu sur le serveur à %1.</translation>
    </message>
    <message>
        <source>The class&apos;s answers were exported to %1.</source>
        <translation>Les réponses de la classe ont été exportées vers %1.</translation>
    </message>
    <message>
        <source>Reading the class from the server…</source>
        <translation>Lecture de la classe sur le serveur…</translation>
    </message>
    <message>
        <source>This login teaches no class on the server.</source>
        <translation>Cet identifiant n&apos;enseigne à aucune classe sur le serveur.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>Classes %1</source>
        <translation>Classes %1</translation>
    </message>
    <message>
        <source>Reading %1&apos;s answers from the server…</source>
        <translation>Lecture des réponses de %1 sur le serveur…</translation>
    </message>
    <message>
        <source>Abacuro  -  Practice progress of %1</source>
        <translation>Abacuro  -  Suivi des progrès de %1</translation>
    </message>
    <message>
        <source>Export the class&apos;s answers</source>
        <translation>Exporter les réponses de la classe</translation>
    </message>
    <message>
        <source>Exporting the class&apos;s answers…</source>
        <translation>Export des réponses de la classe…</translation>
    </message>
    <message>
        <source>%1&apos;s answers as the class server held them at %2.</source>
        <translation>Les réponses de %1 telles que le serveur de la classe les avait à %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open the practice progress window for parents.</source>
        <translation>Ouvrir la fenêtre de suivi des progrès, pour les parents.</translation>
    </message>
    <message>
        <source>Write the whole practice history to &lt;file&gt; as CSV, then end.</source>
        <translation>Écrire tout l&apos;historique des exercices en CSV dans &lt;fichier&gt;, puis s&apos;arrêter.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --export-history, shown as &lt;file&gt;.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A drill game that trains a child&apos;s speed in mental arithmetic.</source>
        <translation>Un jeu d&apos;exercices qui entraîne l&apos;enfant à calculer vite de tête.</translation>
    </message>
    <message>
        <source>Abacuro could not read the practice history: %1</source>
        <translation>Abacuro n&apos;a pas pu lire l&apos;historique des exercices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Abacuro could not write %1: %2</source>
        <translation>Abacuro n&apos;a pas pu écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Abacuro could not export the practice history: %1</source>
        <translation>Abacuro n&apos;a pas pu exporter l&apos;historique des exercices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Abacuro could not start the progress window (%1: %2)</source>
        <translation>Abacuro n&apos;a pas pu ouvrir la fenêtre de suivi des progrès (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Abacuro cannot write %1: its name holds bytes that are not text in the system&apos;s encoding. Give the name again in that encoding, or another name.</source>
        <translation>Abacuro ne peut pas écrire %1&#xa0;: le nom contient des octets qui ne sont pas du texte dans l&apos;encodage du système. Donnez de nouveau le nom dans cet encodage, ou un autre nom.</translation>
    </message>
    <message>
        <source>Play as the family&apos;s child &lt;name&gt;.</source>
        <translation>Jouer en tant que l&apos;enfant &lt;nom&gt; de la famille.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --child, shown as &lt;name&gt;.</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <source>Abacuro has no child called %1.</source>
        <translation>Abacuro ne connaît aucun enfant nommé %1.</translation>
    </message>
    <message>
        <source>With --progress: open the teacher&apos;s view of the class on the class server &lt;service&gt; (a service of pg_service.conf, or an address such as &quot;host=school.example dbname=abacuro&quot;).</source>
        <translation>Avec --progress&#xa0;: ouvrir la vue enseignant de la classe sur le serveur de classe &lt;service&gt; (un service de pg_service.conf, ou une adresse comme «&#xa0;host=ecole.example dbname=abacuro&#xa0;»).</translation>
    </message>
    <message>
        <source>service</source>
        <extracomment>The value of --class, shown as &lt;service&gt;.</extracomment>
        <translation>service</translation>
    </message>
</context>
<context>
    <name>DrillNarrator</name>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Appuie sur %1.</translation>
    </message>
    <message>
        <source>Press %1, %2 or %3, then %4.</source>
        <translation>Appuie sur %1, %2 ou %3, puis %4.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Not %1.</source>
        <translation>Pas %1.</translation>
    </message>
    <message>
        <source>%1 is %2. Next:</source>
        <translation>%1 font %2. Calcul suivant&#xa0;:</translation>
    </message>
    <message>
        <source>The scores were cleared.</source>
        <translation>Les scores ont été effacés.</translation>
    </message>
    <message>
        <source>%1 chosen.</source>
        <translation>%1 choisi.</translation>
    </message>
    <message>
        <source>Type the answer on the drill picture: press Tab until you reach it.</source>
        <translation>Tape la réponse sur l’image du calcul&#xa0;: appuie sur Tab jusqu’à y arriver.</translation>
    </message>
    <message>
        <source>Problem %1, score %2, time %3.</source>
        <translation>Calcul %1, score %2, temps %3.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>erased %1</source>
        <translation>%1 effacé</translation>
    </message>
    <message>
        <source>erased %1, %2</source>
        <translation>%1 effacé, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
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
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
</context>
<context>
    <name>DrillTexts</name>
    <message>
        <source>Next one! Type the Answer and press the Enter key to continue</source>
        <translation>Calcul suivant&#xa0;! Tape la réponse et appuie sur la touche Entrée</translation>
    </message>
    <message>
        <source>Type the Answer and press the Enter key to continue</source>
        <translation>Tape la réponse et appuie sur la touche Entrée pour continuer</translation>
    </message>
    <message>
        <source>Now click the GO button to START!</source>
        <translation>Clique maintenant sur le bouton GO pour COMMENCER&#xa0;!</translation>
    </message>
    <message>
        <source>What do you want to do today? Select One of the buttons</source>
        <translation>Que veux-tu faire aujourd&apos;hui&#xa0;? Choisis un des boutons</translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation>Bravo&#xa0;!!</translation>
    </message>
    <message>
        <source>Oops! You entered </source>
        <extracomment>The typed answer follows, then two line breaks and the hint.</extracomment>
        <translation>Oups&#xa0;! Tu as tapé </translation>
    </message>
    <message>
        <source>. Try again, or click the Solve button to skip this question</source>
        <translation>Essaie encore, ou clique sur Solution pour passer ce calcul</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>A report line&apos;s verdict, after the problem and a tab.</extracomment>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>A report line&apos;s verdict, after the problem and a tab.</extracomment>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Before the clock at the end of a report line.</extracomment>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source> x </source>
        <extracomment>The multiplication sign between two numbers in the report, with a space on each side: the sign the country&apos;s schools write.</extracomment>
        <translation> × </translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>- having fun with Numbers!</source>
        <translation>- s&apos;amuser avec les nombres&#xa0;!</translation>
    </message>
    <message>
        <source>Problem No.</source>
        <translation>Calcul n°</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>The Scoreboard</source>
        <translation>Les scores</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Correct =</source>
        <translation>Juste =</translation>
    </message>
    <message>
        <source>Wrong =</source>
        <translation>Faux =</translation>
    </message>
    <message>
        <source>Assisted =</source>
        <translation>Aidé =</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>How to use Abacuro</source>
        <translation>Comment jouer avec Abacuro</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Start New session</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Solution</translation>
    </message>
    <message>
        <source> Solve the present expression </source>
        <translation> Montrer la solution de ce calcul </translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Report</source>
        <translation>&amp;Bilan du jour</translation>
    </message>
    <message>
        <source> View and Print today&apos;s drill </source>
        <translation> Voir et imprimer les exercices du jour </translation>
    </message>
    <message>
        <source>&amp;Config..</source>
        <translation>&amp;Options..</translation>
    </message>
    <message>
        <source> Set range of numbers </source>
        <translation> Choisir les nombres </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Quitter </translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Récompense</translation>
    </message>
    <message>
        <source>A cheerful picture</source>
        <translation>Une image joyeuse</translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of a fact table as a screen reader reads it: the fact, then how well it is known (&quot;7 times 8: Correct and quick&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, picked with its table</source>
        <extracomment>A fact in a table the parent ticks, that a whole table picked covers.</extracomment>
        <translation>%1, choisi avec sa table</translation>
    </message>
    <message>
        <source>%1, ticked</source>
        <extracomment>A fact in a table the parent ticks: &quot;7 times 8: Correct and quick, ticked&quot;.</extracomment>
        <translation>%1, coché</translation>
    </message>
    <message>
        <source>%1, not ticked</source>
        <translation>%1, non coché</translation>
    </message>
</context>
<context>
    <name>FamilyFile</name>
    <message>
        <source>The list of children in %1 cannot be used (%2); Abacuro leaves it as it is.</source>
        <translation>La liste des enfants dans %1 est inutilisable (%2)&#xa0;; Abacuro la laisse telle quelle.</translation>
    </message>
    <message>
        <source>it is not a list of children</source>
        <translation>ce n&apos;est pas une liste d&apos;enfants</translation>
    </message>
    <message>
        <source>it was written by another version of Abacuro</source>
        <translation>elle a été écrite par une autre version d&apos;Abacuro</translation>
    </message>
    <message>
        <source>a child&apos;s entry is damaged</source>
        <translation>la fiche d&apos;un enfant est endommagée</translation>
    </message>
    <message>
        <source>a child&apos;s name is missing, too long or given twice</source>
        <translation>le nom d&apos;un enfant manque, est trop long ou figure deux fois</translation>
    </message>
    <message>
        <source>the number for the next child is missing</source>
        <translation>le numéro du prochain enfant manque</translation>
    </message>
    <message>
        <source>Abacuro could not write the list of children to %1: %2</source>
        <translation>Abacuro n&apos;a pas pu écrire la liste des enfants dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>Please give the child a name.</source>
        <translation>Veuillez donner un nom à l&apos;enfant.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Un nom peut compter au plus %1&#xa0;caractères.</translation>
    </message>
    <message>
        <source>Another child is already called %1.</source>
        <translation>Un autre enfant s&apos;appelle déjà %1.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Abacuro  version 1.0  -  having fun with numbers!!</source>
        <translation>Abacuro  version 1.0  -  s&apos;amuser avec les nombres&#xa0;!!</translation>
    </message>
    <message>
        <source>The object of Abacuro is to improve speed in solving basic math operations. With enough practice,</source>
        <translation>Abacuro aide votre enfant à calculer plus vite les opérations de base. Avec assez d&apos;entraînement,</translation>
    </message>
    <message>
        <source>the child is able to mentally solve larger math problems with ease.</source>
        <translation>il résout de tête, et sans peine, des calculs plus grands.</translation>
    </message>
    <message>
        <source>Set the range of numbers by clicking the Config button. Start with low numbers and gradually</source>
        <translation>Choisissez les nombres avec le bouton Options. Commencez par de petits nombres et augmentez</translation>
    </message>
    <message>
        <source>increase the limit, as your child improves on speed. The range can be anywhere between 1 and 999</source>
        <translation>peu à peu la limite, à mesure que votre enfant va plus vite. Les nombres vont de 1 à 999</translation>
    </message>
    <message>
        <source>(a great challenge for moms and dads too!).</source>
        <translation>(un beau défi pour les mamans et les papas aussi&#xa0;!).</translation>
    </message>
    <message>
        <source>To begin, click the Plus button, then</source>
        <translation>Pour commencer, cliquez sur le bouton Plus, puis</translation>
    </message>
    <message>
        <source>click the Go button. Hereafter, use the Numeric keypad(quicker) and answer the problems followed</source>
        <translation>sur le bouton Go. Ensuite, votre enfant tape ses réponses sur le pavé numérique (c&apos;est plus rapide)</translation>
    </message>
    <message>
        <source>by the Enter key, which presents the next problem after the correct answer is supplied. If the answer</source>
        <translation>et appuie sur Entrée&#xa0;; après une bonne réponse, le calcul suivant s&apos;affiche. Si la réponse</translation>
    </message>
    <message>
        <source>is wrong, you can re-enter the correct answer. If your child cannot answer the problem, he/she can</source>
        <translation>est fausse, on peut taper la bonne réponse. Si votre enfant ne trouve pas, il peut</translation>
    </message>
    <message>
        <source>click the Solve button to skip this problem and continue. Your aim should be to complete as many</source>
        <translation>cliquer sur le bouton Solution pour passer ce calcul et continuer. Le but est de faire le plus</translation>
    </message>
    <message>
        <source>problems in as little time as possible. Good Luck!</source>
        <translation>de calculs possible dans le moins de temps possible. Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>At the end of the session, you can view your child&apos;s progress. Click the Today&apos;s Report button. The</source>
        <translation>À la fin de la partie, vous voyez les progrès de votre enfant&#xa0;: cliquez sur Bilan du jour. Le</translation>
    </message>
    <message>
        <source>report shows all the operations your child has completed, which ones were correctly answered, and</source>
        <translation>bilan montre tous les calculs faits par votre enfant, ceux qui étaient justes, et</translation>
    </message>
    <message>
        <source>the time spent between problems. There is an option to print this report. You can even copy the</source>
        <translation>le temps passé entre les calculs. Vous pouvez imprimer ce bilan, ou même le copier</translation>
    </message>
    <message>
        <source>report to the Windows clipboard. To do so, right-click on the report.</source>
        <translation>dans le presse-papiers&#xa0;: faites un clic droit sur le bilan.</translation>
    </message>
    <message>
        <source>The Reset button clears all the scores for a new session. Thank you for trying out Abacuro.</source>
        <translation>Le bouton Rejouer efface tous les scores pour une nouvelle partie. Merci d&apos;essayer Abacuro.</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The practice journal is switched off, so this was not written down.</source>
        <translation>L&apos;historique des exercices est désactivé, cela n&apos;a donc pas été enregistré.</translation>
    </message>
    <message>
        <source>The practice journal was damaged. It was put aside as %1, and a new, empty journal was started.</source>
        <translation>L&apos;historique des exercices était endommagé. Il a été mis de côté sous le nom %1, et un nouvel historique vide a été commencé.</translation>
    </message>
    <message>
        <source>The practice journal %1 was written by a newer Abacuro. It can be read, but nothing new is written into it.</source>
        <translation>L&apos;historique des exercices %1 a été écrit par une version plus récente d&apos;Abacuro. Il peut être lu, mais rien de nouveau n&apos;y est écrit.</translation>
    </message>
    <message>
        <source>The practice journal %1 may not be changed, so new answers are not written down.</source>
        <translation>L&apos;historique des exercices %1 ne peut pas être modifié, les nouvelles réponses ne sont donc pas enregistrées.</translation>
    </message>
    <message>
        <source>There is a folder named %1 where the practice journal should be, so nothing is written down.</source>
        <translation>Il y a un dossier nommé %1 à la place de l&apos;historique des exercices, rien n&apos;est donc enregistré.</translation>
    </message>
    <message>
        <source>The practice journal %1 could not be opened, so nothing is written down.</source>
        <translation>L&apos;historique des exercices %1 n&apos;a pas pu être ouvert, rien n&apos;est donc enregistré.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so the last answer was not written down in the practice journal.</source>
        <translation>Le disque est plein ou a refusé l&apos;écriture, la dernière réponse n&apos;a donc pas été enregistrée dans l&apos;historique des exercices.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so the last answer was not written down.</source>
        <translation>Un autre Abacuro a occupé l&apos;historique des exercices trop longtemps, la dernière réponse n&apos;a donc pas été enregistrée.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so the last answer was not written down.</source>
        <translation>Une erreur s&apos;est produite avec l&apos;historique des exercices %1, la dernière réponse n&apos;a donc pas été enregistrée.</translation>
    </message>
    <message>
        <source>The practice journal could not be exported: %1</source>
        <translation>L&apos;historique des exercices n&apos;a pas pu être exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file %1 was not a practice journal but another program&apos;s. It was put aside as %2, unchanged, and a new, empty journal was started.</source>
        <translation>Le fichier %1 n&apos;était pas un historique des exercices, mais celui d&apos;un autre programme. Il a été mis de côté sans changement sous le nom %2, et un nouvel historique vide a été commencé.</translation>
    </message>
    <message>
        <source>The folder %1 that holds the practice journal may not be changed, so new answers are not written down. What the journal holds can still be read. To keep a history again, give your user account the right to write in that folder.</source>
        <translation>Le dossier %1 qui contient l&apos;historique des exercices ne peut pas être modifié, donc les nouvelles réponses ne sont pas enregistrées. Ce que contient l&apos;historique peut encore être lu. Pour garder de nouveau un historique, donnez à votre compte le droit d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>The disk is full, so the practice journal %1 could not be made ready and nothing is written down. Free some space on the disk: a game that is running writes its answers as soon as there is room.</source>
        <translation>Le disque est plein, donc l&apos;historique des exercices %1 n&apos;a pas pu être préparé et rien n&apos;est enregistré. Libérez de la place sur le disque&#xa0;: Abacuro, s&apos;il est ouvert, enregistre ses réponses dès qu&apos;il y a de la place.</translation>
    </message>
    <message>
        <source>The disk could not read all of the practice journal %1, so some answers may be missing here.</source>
        <translation>Le disque n&apos;a pas pu lire tout l&apos;historique des exercices %1, donc des réponses peuvent manquer ici.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so a new session could not be begun in the practice journal.</source>
        <translation>Le disque est plein ou a refusé l&apos;écriture, donc une nouvelle partie n&apos;a pas pu être commencée dans l&apos;historique des exercices.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so the change was not saved in the practice journal. Free some space on the disk and try again.</source>
        <translation>Le disque est plein ou a refusé l&apos;écriture, donc la modification n&apos;a pas été enregistrée dans l&apos;historique des exercices. Libérez de la place sur le disque et réessayez.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so it could not be read just now. Try again in a moment.</source>
        <translation>Un autre Abacuro a occupé l&apos;historique des exercices trop longtemps, donc il n&apos;a pas pu être lu pour l&apos;instant. Réessayez dans un moment.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so a new session could not be begun in it.</source>
        <translation>Un autre Abacuro a occupé l&apos;historique des exercices trop longtemps, donc une nouvelle partie n&apos;a pas pu y être commencée.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so the change was not saved. Try again in a moment.</source>
        <translation>Un autre Abacuro a occupé l&apos;historique des exercices trop longtemps, donc la modification n&apos;a pas été enregistrée. Réessayez dans un moment.</translation>
    </message>
    <message>
        <source>Part of the practice journal %1 could not be read: the file may be damaged. Nothing in it was changed.</source>
        <translation>Certaines données de l&apos;historique des exercices %1 n&apos;ont pas pu être lues&#xa0;: le fichier est peut-être abîmé. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so a new session could not be begun in it.</source>
        <translation>Une erreur s&apos;est produite avec l&apos;historique des exercices %1, donc une nouvelle partie n&apos;a pas pu y être commencée.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so the change was not saved.</source>
        <translation>Une erreur s&apos;est produite avec l&apos;historique des exercices %1, donc la modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The export is not complete: the practice journal %1 could not be read past its answer of %2; the file may be damaged. The answers up to then are in the export. Rows written: %3.</source>
        <translation>L&apos;export n&apos;est pas complet&#xa0;: l&apos;historique des exercices %1 n&apos;a pas pu être lu au-delà de sa réponse du %2&#xa0;; le fichier est peut-être abîmé. Les réponses jusque-là sont dans l&apos;export. Lignes écrites&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a class</source>
        <translation>Rejoindre une classe</translation>
    </message>
    <message>
        <source>The class&apos;s teacher gives the server, the class and a login with its password. This computer then sends the answers to the class.</source>
        <translation>L&apos;enseignant de la classe donne le serveur, la classe et un identifiant avec son mot de passe. Cet ordinateur envoie ensuite les réponses à la classe.</translation>
    </message>
    <message>
        <source>The class&apos;s teacher gives the server, the class and a login with its password. This computer then sends %1&apos;s answers to the class.</source>
        <translation>L&apos;enseignant de la classe donne le serveur, la classe et un identifiant avec son mot de passe. Cet ordinateur envoie ensuite les réponses de %1 à la classe.</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Re&amp;joindre</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>The password could not be kept in %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>Le mot de passe n&apos;a pas pu être gardé dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The class could not be kept: %1</source>
        <translation>La classe n&apos;a pas pu être gardée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Jo&amp;in code:</source>
        <extracomment>The line of the administrator&apos;s tool that carries the server, the class and the login.</extracomment>
        <translation>Code d&apos;&amp;accès&#xa0;:</translation>
    </message>
    <message>
        <source>This is not a join code of the class.</source>
        <translation>Ce n&apos;est pas un code d&apos;accès de la classe.</translation>
    </message>
</context>
<context>
    <name>ParentLock</name>
    <message>
        <source>The parent&apos;s lock cannot be made on this computer.</source>
        <translation>Le verrou parental ne peut pas être créé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>There is not enough memory to make the parent&apos;s lock.</source>
        <translation>La mémoire libre ne suffit pas pour créer le verrou parental.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock could not be saved: %1</source>
        <translation>Le verrou parental n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The parent&apos;s lock could not be removed: %1</source>
        <translation>Le verrou parental n&apos;a pas pu être retiré&#xa0;: %1</translation>
    </message>
    <message>
        <source>A PIN is 4 to 8 digits.</source>
        <translation>Un code PIN a de 4 à 8 chiffres.</translation>
    </message>
</context>
<context>
    <name>ParentLockEditor</name>
    <message>
        <source>Choose a PIN of 4 to 8 digits. The range dialog and the progress window will ask for it.</source>
        <translation>Choisissez un code PIN de 4 à 8 chiffres. Les limites des nombres et le suivi des progrès le demanderont.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is on. Change its PIN, or remove the lock?</source>
        <translation>Le verrou parental est en place. Changer son code PIN, ou retirer le verrou&#xa0;?</translation>
    </message>
    <message>
        <source>C&amp;hange the PIN…</source>
        <translation>C&amp;hanger le code PIN…</translation>
    </message>
    <message>
        <source>&amp;Remove the lock</source>
        <translation>&amp;Retirer le verrou</translation>
    </message>
    <message>
        <source>Type the current PIN to change it.</source>
        <translation>Tapez le code PIN actuel pour le changer.</translation>
    </message>
    <message>
        <source>Choose the new PIN, 4 to 8 digits.</source>
        <translation>Choisissez le nouveau code PIN, de 4 à 8 chiffres.</translation>
    </message>
    <message>
        <source>Type the current PIN to remove the lock.</source>
        <translation>Tapez le code PIN actuel pour retirer le verrou.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is off: the range dialog and the progress window open without a PIN.</source>
        <translation>Le verrou parental est retiré&#xa0;: les limites des nombres et le suivi des progrès s&apos;ouvrent sans code PIN.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is on: the range dialog and the progress window ask for the PIN.</source>
        <translation>Le verrou parental est en place&#xa0;: les limites des nombres et le suivi des progrès demandent le code PIN.</translation>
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
        <translation>Moins</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Fois</translation>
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
        <translation>M</translation>
    </message>
    <message>
        <source>M</source>
        <comment>the letter that chooses Multiply with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Plus, Minus and the score</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>the letter that says the problem number, the score and the time with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Plus, Minus and Multiply</comment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>The parent&apos;s lock cannot be read. To remove it, the computer account&apos;s owner deletes the file %1</source>
        <translation>Le verrou parental est illisible. Pour le retirer, le titulaire du compte de l&apos;ordinateur supprime le fichier %1</translation>
    </message>
    <message>
        <source>Abacuro - Parent&apos;s lock</source>
        <translation>Abacuro - Verrou parental</translation>
    </message>
    <message>
        <source>&amp;PIN:</source>
        <translation>Code &amp;PIN&#xa0;:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nouveau code PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>&amp;Encore&#xa0;:</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Nouveau code PIN, encore</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The two PINs are not the same. Type the new PIN twice.</source>
        <translation>Les deux codes PIN ne sont pas les mêmes. Tapez deux fois le nouveau code PIN.</translation>
    </message>
    <message>
        <source>That PIN is not right. Try again.</source>
        <translation>Ce code PIN n&apos;est pas le bon. Essayez encore.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Essayez encore.</translation>
    </message>
    <message>
        <source>That PIN is not right. OK can be pressed again in %1 s.</source>
        <translation>Ce code PIN n&apos;est pas le bon. OK sera de nouveau possible dans %1 s.</translation>
    </message>
</context>
<context>
    <name>PracticePlanDialog</name>
    <message>
        <source>Abacuro  -  Practice plan</source>
        <translation>Abacuro  -  Plan d&apos;entraînement</translation>
    </message>
    <message>
        <source>&amp;How your child practises:</source>
        <translation>Co&amp;mment votre enfant s&apos;entraîne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;How %1 practises:</source>
        <translation>Co&amp;mment %1 s&apos;entraîne&#xa0;:</translation>
    </message>
    <message>
        <source>Plain drill (every problem by chance)</source>
        <translation>Entraînement simple (chaque calcul au hasard)</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Plan d&apos;entraînement</translation>
    </message>
    <message>
        <source>A practice plan brings back the facts missed or slow soon, and then at growing intervals, among facts already known. The ranges, the judging and the scores stay as they are.</source>
        <translation>Un plan d&apos;entraînement ramène vite les calculs ratés ou lents, puis à intervalles croissants, parmi des calculs déjà sus. Les plages de nombres, la correction et les scores restent les mêmes.</translation>
    </message>
    <message>
        <source>&amp;Facts the plan practises</source>
        <translation>&amp;Calculs que le plan fait travailler</translation>
    </message>
    <message>
        <source>With nothing picked, the plan practises every fact within the ranges; what is picked outside them is left out.</source>
        <translation>Si rien n&apos;est choisi, le plan fait travailler tous les calculs des plages de nombres&#xa0;; ce qui est choisi en dehors est laissé de côté.</translation>
    </message>
    <message>
        <source>Adding:</source>
        <translation>Additions&#xa0;:</translation>
    </message>
    <message>
        <source>Subtracting:</source>
        <translation>Soustractions&#xa0;:</translation>
    </message>
    <message>
        <source>Times tables:</source>
        <translation>Tables de multiplication&#xa0;:</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <extracomment>A check box that picks every addition with this number: &quot;Adding 7&quot;.</extracomment>
        <translation>Additions avec %1</translation>
    </message>
    <message>
        <source>Subtracting %1</source>
        <translation>Soustractions avec %1</translation>
    </message>
    <message>
        <source>The %1 times table</source>
        <translation>La table de %1</translation>
    </message>
    <message>
        <source>Adding within &amp;10</source>
        <translation>Additions jusqu&apos;à &amp;10</translation>
    </message>
    <message>
        <source>Adding within &amp;20</source>
        <translation>Additions jusqu&apos;à &amp;20</translation>
    </message>
    <message>
        <source>Or tick single facts in the tables, by a click or by the arrow keys and Space; the colours show how well each is known:</source>
        <translation>Ou cochez des calculs un par un dans les tables, d&apos;un clic ou avec les flèches et Espace&#xa0;; les couleurs montrent s&apos;ils sont bien sus&#xa0;:</translation>
    </message>
    <message>
        <source>Where the plan&apos;s facts stand today, as last saved:</source>
        <translation>Où en sont aujourd&apos;hui les calculs du plan enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Not yet tried</source>
        <translation>Pas encore faits</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>À revoir aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Slipped this week</source>
        <translation>Oubliés cette semaine</translation>
    </message>
    <message>
        <source>The plan today</source>
        <translation>Le plan aujourd&apos;hui</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>The facts saved for the plan could not be read; pick them again.</source>
        <translation>Les calculs enregistrés pour le plan n&apos;ont pas pu être lus&#xa0;; choisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>Facts within the ranges: addition %1, subtraction %2, multiplication %3.</source>
        <translation>Calculs dans les plages de nombres&#xa0;: addition %1, soustraction %2, multiplication %3.</translation>
    </message>
    <message>
        <source>None of the facts picked lies within the ranges (addition %1 to %2, subtraction %3 to %4, multiplication %5 to %6), so the plan was not saved. Pick other facts, or change the ranges in the game.</source>
        <translation>Aucun des calculs choisis n&apos;est dans les plages de nombres (addition de %1 à %2, soustraction de %3 à %4, multiplication de %5 à %6)&#xa0;: le plan n&apos;a donc pas été enregistré. Choisissez d&apos;autres calculs, ou changez les plages dans le jeu.</translation>
    </message>
    <message>
        <source>The practice plan could not be saved: %1</source>
        <translation>Le plan d&apos;entraînement n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Became fluent this week</source>
        <translation>Sus cette semaine</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Correct and quick</source>
        <translation>Juste et rapide</translation>
    </message>
    <message>
        <source>Correct but slower</source>
        <translation>Juste mais plus lent</translation>
    </message>
    <message>
        <source>Not yet met</source>
        <translation>Pas encore rencontré</translation>
    </message>
    <message>
        <source>try</source>
        <translation>essai</translation>
    </message>
    <message>
        <source>tries</source>
        <translation>essais</translation>
    </message>
    <message numerus="yes">
        <source>: %1 wrong of %2 %3, median %4 s</source>
        <translation>
            <numerusform>&#xa0;: %1 erreur sur %2 %3, médiane %4 s</numerusform>
            <numerusform>&#xa0;: %1 erreurs sur %2 %3, médiane %4 s</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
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
        <translation>Faux ou résolu avec aide</translation>
    </message>
    <message>
        <source>%1: solved with help</source>
        <translation>%1&#xa0;: résolu avec aide</translation>
    </message>
    <message>
        <source>%1: solved with help %2 times</source>
        <translation>%1&#xa0;: résolu avec aide %2 fois</translation>
    </message>
    <message>
        <source>, solved with help</source>
        <translation>, résolu avec aide</translation>
    </message>
    <message>
        <source>, solved with help %1 times</source>
        <translation>, résolu avec aide %1 fois</translation>
    </message>
</context>
<context>
    <name>ProgressProgram</name>
    <message>
        <source>Type the parent&apos;s PIN to see the practice progress.</source>
        <translation>Tapez le code PIN des parents pour voir le suivi des progrès.</translation>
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
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 chart</source>
        <translation>Graphique %1</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Tables&#xa0;: %1</translation>
    </message>
    <message>
        <source>Abacuro  -  Practice progress</source>
        <translation>Abacuro  -  Suivi des progrès</translation>
    </message>
    <message>
        <source>Practice progress</source>
        <translation>Suivi des progrès</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Keep a history</source>
        <translation>&amp;Garder un historique</translation>
    </message>
    <message>
        <source>Erase &amp;history…</source>
        <translation>Effacer l&apos;&amp;historique…</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Résumé</translation>
    </message>
    <message>
        <source>&amp;To practise</source>
        <translation>À tra&amp;vailler</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>Sess&amp;ions</source>
        <translation>Part&amp;ies</translation>
    </message>
    <message>
        <source>Days practised:</source>
        <translation>Jours d&apos;exercice&#xa0;:</translation>
    </message>
    <message>
        <source>Drill time:</source>
        <translation>Temps d&apos;exercice&#xa0;:</translation>
    </message>
    <message>
        <source>Problems to practise</source>
        <translation>Calculs à travailler</translation>
    </message>
    <message>
        <source>&amp;Quick within:</source>
        <translation>Rapide &amp;en moins de&#xa0;:</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Aidé</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>&amp;Open report</source>
        <translation>&amp;Ouvrir le bilan</translation>
    </message>
    <message>
        <source>Nothing practised yet.

When your child plays Abacuro, every answer is kept here on this computer: the days practised, how quick and how right the answers are, and the problems that still need practice.</source>
        <translation>Aucun exercice pour l&apos;instant.

Quand votre enfant joue avec Abacuro, chaque réponse est gardée ici, sur cet ordinateur&#xa0;: les jours d&apos;exercice, la rapidité et la justesse des réponses, et les calculs à travailler encore.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 right of %3 (%4 %)</source>
        <translation>
            <numerusform>%1&#xa0;: %2 juste sur %3 (%4&#xa0;%)</numerusform>
            <numerusform>%1&#xa0;: %2 justes sur %3 (%4&#xa0;%)</numerusform>
        </translation>
    </message>
    <message>
        <source>, median answer %1</source>
        <translation>, temps de réponse médian %1</translation>
    </message>
    <message>
        <source>Problems done</source>
        <translation>Calculs faits</translation>
    </message>
    <message>
        <source>Right answers (%)</source>
        <translation>Bonnes réponses (%)</translation>
    </message>
    <message>
        <source>Median answer time (s)</source>
        <translation>Temps de réponse médian (s)</translation>
    </message>
    <message>
        <source>Nothing to practise: every problem was right and quick.</source>
        <translation>Rien à travailler&#xa0;: tous les calculs étaient justes et rapides.</translation>
    </message>
    <message>
        <source>Export the practice history</source>
        <translation>Exporter l&apos;historique des exercices</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Erase the whole practice history? Every session and answer kept on this computer is removed, and this cannot be undone.</source>
        <translation>Effacer tout l&apos;historique des exercices&#xa0;? Chaque partie et chaque réponse gardées sur cet ordinateur seront supprimées, sans retour possible.</translation>
    </message>
    <message>
        <source>The history could not be erased: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was practised in the last 7 days.

Pick a longer period above to see the earlier practice.</source>
        <translation>Aucun exercice ces 7 derniers jours.

Choisissez une période plus longue ci-dessus pour voir les exercices plus anciens.</translation>
    </message>
    <message>
        <source>Nothing was practised in the last 30 days.

Pick a longer period above to see the earlier practice.</source>
        <translation>Aucun exercice ces 30 derniers jours.

Choisissez une période plus longue ci-dessus pour voir les exercices plus anciens.</translation>
    </message>
    <message>
        <source>Nothing was practised in the whole history.</source>
        <translation>Aucun exercice dans tout l&apos;historique.</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The days under a chart, as QDate::toString reads the pattern: &quot;4 Dec&quot;. MMM is the short month name in the language shown.</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>A day a screen reader reads out, as QDate::toString reads the pattern: &quot;4 December&quot;.</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>Problems done (answered right, solved or skipped):</source>
        <translation>Calculs faits (justes, aidés ou passés)&#xa0;:</translation>
    </message>
    <message>
        <source>The problems answered wrong or solved with help most often, then the slowest:</source>
        <translation>Les calculs le plus souvent faux ou aidés, puis les plus lents&#xa0;:</translation>
    </message>
    <message>
        <source>The fact tables show the addition and multiplication facts from 1 to 12. This period has none of them.</source>
        <translation>Les tables d&apos;addition et de multiplication s&apos;affichent quand la période compte des calculs de 1 à 12. Celle-ci n&apos;en compte aucun.</translation>
    </message>
    <message>
        <source>Once Enter with no answer</source>
        <translation>Entrée pressée une fois sans réponse</translation>
    </message>
    <message>
        <source>%1 times Enter with no answer</source>
        <translation>Entrée pressée %1 fois sans réponse</translation>
    </message>
    <message>
        <source>1 problem beyond 1 to 12 is not shown.</source>
        <translation>1 calcul hors de 1 à 12 n&apos;est pas affiché.</translation>
    </message>
    <message>
        <source>%1 problems beyond 1 to 12 are not shown.</source>
        <translation>%1 calculs hors de 1 à 12 ne sont pas affichés.</translation>
    </message>
    <message>
        <source>&amp;Look at the earlier journal</source>
        <translation>&amp;Consulter l&apos;ancien historique</translation>
    </message>
    <message>
        <source>This practice journal, %1, is only read here: nothing in it is changed.</source>
        <translation>Cet historique des exercices, %1, est seulement lu ici&#xa0;: rien n&apos;y est modifié.</translation>
    </message>
    <message>
        <source>An earlier practice journal could not be used and was put aside, unchanged, as %1. The history shown here was kept after that. You can look at what can still be read of it; once you no longer need it, you may delete the file.</source>
        <translation>Un ancien historique des exercices n&apos;était plus utilisable et a été mis de côté sans changement sous le nom %1. L&apos;historique affiché ici a été enregistré après. Vous pouvez consulter ce qui peut encore en être lu&#xa0;; quand vous n&apos;en avez plus besoin, vous pouvez supprimer le fichier.</translation>
    </message>
    <message>
        <source>The disk that holds the practice journal has only %1 free, so new answers may not be written down. Free some space on it: a game that is running writes the answers it kept waiting as soon as there is room.</source>
        <translation>Le disque qui contient l&apos;historique des exercices n&apos;a plus que %1 de libre, donc les nouvelles réponses risquent de ne pas être enregistrées. Libérez-y de la place&#xa0;: Abacuro, s&apos;il est ouvert, enregistre les réponses qu&apos;il a gardées en attente dès qu&apos;il y a de la place.</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>What a screen reader calls the tabbed pages of the progress window.</extracomment>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Parent&apos;s lo&amp;ck…</source>
        <translation>Verro&amp;u parental…</translation>
    </message>
    <message>
        <source>Childre&amp;n…</source>
        <translation>Enfa&amp;nts…</translation>
    </message>
    <message>
        <source>Chil&amp;d:</source>
        <translation>Enfant a&amp;ffiché&#xa0;:</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Each child&apos;s practice in the last 7 days:</source>
        <translation>Les exercices de chaque enfant ces 7 derniers jours&#xa0;:</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Days practised</source>
        <translation>Jours d&apos;exercice</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Réponses justes</translation>
    </message>
    <message>
        <source>Median answer</source>
        <translation>Temps de réponse médian</translation>
    </message>
    <message>
        <source>Childr&amp;en</source>
        <translation>Tous les enfant&amp;s</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A child&apos;s share of right answers, in percent.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Export the history of %1 alone, or of every child?</source>
        <translation>Exporter l&apos;historique de %1 seul, ou celui de tous les enfants&#xa0;?</translation>
    </message>
    <message>
        <source>Only %1&apos;s</source>
        <translation>Seulement %1</translation>
    </message>
    <message>
        <source>Every child&apos;s</source>
        <translation>Tous les enfants</translation>
    </message>
    <message>
        <source>Erase the practice history of %1 alone, or of every child? What is erased is removed from this computer, and this cannot be undone.</source>
        <translation>Effacer l&apos;historique des exercices de %1 seul, ou celui de tous les enfants&#xa0;? Ce qui est effacé est supprimé de cet ordinateur, sans retour possible.</translation>
    </message>
    <message>
        <source>Pr&amp;actice plan…</source>
        <translation>Plan d&apos;entraîne&amp;ment…</translation>
    </message>
    <message>
        <source>No threshold is suggested from the typing yet: that takes at least %1 quick right answers (right, with the first digit within %2) of the last 30 days; so far: %3.</source>
        <translation>Aucun seuil n&apos;est encore proposé d&apos;après la frappe&#xa0;: il faut au moins %1 réponses justes et rapides (justes, le premier chiffre en moins de %2) des 30 derniers jours&#xa0;; pour l&apos;instant&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Suggested from the typing: %1. Over %2 quick right answers of the last 30 days, the median time from the first digit to Enter is %3; %4 to recall and that time to type make the threshold, so that a slow typist is not judged slow at recall.</source>
        <translation>Proposé d&apos;après la frappe&#xa0;: %1. Sur %2 réponses justes et rapides des 30 derniers jours, le temps médian du premier chiffre à Entrée est de %3&#xa0;; %4 pour se souvenir plus ce temps de frappe font le seuil, pour qu&apos;un enfant qui tape lentement ne soit pas jugé lent à retrouver le résultat.</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>Uti&amp;liser %1</translation>
    </message>
    <message>
        <source>Use %1 as the threshold</source>
        <translation>Utiliser %1 comme seuil</translation>
    </message>
    <message>
        <source>&amp;View a class…</source>
        <translation>Suivi &amp;d&apos;une classe…</translation>
    </message>
    <message>
        <source>Median think</source>
        <translation>Temps de réflexion médian</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>ReportMonth</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>TallyAccessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Nothing was printed: there is no default printer.

Please set up a printer as the default one and try again.</source>
        <translation>Rien n&apos;a été imprimé&#xa0;: il n&apos;y a pas d&apos;imprimante par défaut.

Veuillez choisir une imprimante par défaut et réessayer.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printing service of this computer cannot be reached.

Please check that printing is set up and running, and try again.</source>
        <translation>Rien n&apos;a été imprimé&#xa0;: le service d&apos;impression de cet ordinateur ne répond pas.

Veuillez vérifier que l&apos;impression est installée et en marche, puis réessayer.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer &quot;%1&quot; did not accept the document.

Please check the printer and try again.</source>
        <translation>Rien n&apos;a été imprimé&#xa0;: l&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas accepté le document.

Veuillez vérifier l&apos;imprimante et réessayer.</translation>
    </message>
    <message>
        <source>Nothing was printed: the document could not be prepared for printing.</source>
        <translation>Rien n&apos;a été imprimé&#xa0;: le document n&apos;a pas pu être préparé pour l&apos;impression.</translation>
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
        <translation>Comment jouer avec Abacuro</translation>
    </message>
    <message>
        <source>Nothing to report. You need to do some math drills first</source>
        <translation>Rien à montrer. Fais d&apos;abord quelques calculs</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>Type the parent&apos;s PIN to change the number ranges.</source>
        <translation>Tapez le code PIN des parents pour changer les limites des nombres.</translation>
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
        <translation>Abacuro - Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>End Abacuro without playing</source>
        <translation>Quitter Abacuro sans jouer</translation>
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
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Highest number</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Abacuro will use the above settings to generate the numbers used in the math expressions.</source>
        <translation>Abacuro choisit les nombres des calculs dans les limites ci-dessus.</translation>
    </message>
    <message>
        <source>To change the range, use the slider bars - the adjacent numbers will change. Click OK to save the changes, or Cancel to discard.</source>
        <translation>Les curseurs changent les limites, les nombres à côté les montrent. OK enregistre les modifications, Annuler les abandonne.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Abacuro - Configure the Range for the numbers (between 1 and 999)</source>
        <translation>Abacuro - Choisir les limites des nombres (entre 1 et 999)</translation>
    </message>
    <message>
        <source>Abacuro - NO RANGE??</source>
        <translation>Abacuro - LIMITES ÉGALES&#xa0;?</translation>
    </message>
    <message>
        <source>The Minimum and Maximum numbers are the same!<byte value="xd"/>
There is NO range to pick from. Please correct this then click OK</source>
        <translation>Le plus petit et le plus grand nombre sont égaux&#xa0;!<byte value="xd"/>
Il n&apos;y a AUCUN nombre à choisir. Corrigez cela, puis cliquez sur OK</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Abacuro could not save the new ranges.

They are used until the game is closed; the next time it starts, it uses the ranges saved before.</source>
        <translation>Abacuro n&apos;a pas pu enregistrer les nouvelles limites.

Elles servent jusqu&apos;à la fermeture du jeu&#xa0;; au prochain démarrage, il reprend les limites enregistrées avant.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Abacuro - Print</source>
        <translation>Abacuro - Imprimer</translation>
    </message>
    <message>
        <source>Abacuro  -  Today&apos;s Report</source>
        <translation>Abacuro  -  Bilan du jour</translation>
    </message>
    <message>
        <source>Right-click inside the window for clipboard options.</source>
        <translation>Clic droit dans la fenêtre pour copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Make sure the Printer turned on, and is ready to print.

OK to Print?</source>
        <translation>L&apos;imprimante est-elle allumée et prête&#xa0;?

Imprimer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Today&apos;s Report text</source>
        <translation>Texte du bilan du jour</translation>
    </message>
</context>
</TS>
