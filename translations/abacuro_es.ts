<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BuildReport</name>
    <message>
        <source>Today&apos;s Report</source>
        <translation>Informe de hoy</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Total problems done : </source>
        <translation>Operaciones hechas: </translation>
    </message>
    <message>
        <source>Total Correct Answers: </source>
        <translation>Respuestas correctas: </translation>
    </message>
    <message>
        <source>Total Wrong Answers: </source>
        <translation>Respuestas incorrectas: </translation>
    </message>
    <message>
        <source>  (including repeated problems)</source>
        <translation>  (con las operaciones repetidas)</translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Puntos: </translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation>Tiempo usado: </translation>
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
        <translation>Tecla %1</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <source>Abacuro  -  Children</source>
        <translation>Abacuro  -  Niños</translation>
    </message>
    <message>
        <source>Each child has ranges and a history of their own. The first child added takes the history kept so far.</source>
        <translation>Cada niño tiene sus propios rangos y su propio historial. El primer niño que se añade se queda con el historial guardado hasta ahora.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Imagen:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>&amp;Add as a new child</source>
        <translation>&amp;Añadir como niño nuevo</translation>
    </message>
    <message>
        <source>&amp;Save for the chosen child</source>
        <translation>&amp;Guardar para el niño elegido</translation>
    </message>
    <message>
        <source>&amp;Remove the chosen child…</source>
        <translation>&amp;Quitar el niño elegido…</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Remove %1? Their history can be kept aside: it is no longer shown, but stays in exported files. Or it can be erased, which cannot be undone.</source>
        <translation>¿Quitar a %1? Su historial se puede guardar aparte: ya no se muestra, pero sigue en los archivos exportados. O se puede borrar, y no se puede deshacer.</translation>
    </message>
    <message>
        <source>&amp;Keep it aside</source>
        <translation>&amp;Guardarlo aparte</translation>
    </message>
    <message>
        <source>&amp;Erase it</source>
        <translation>&amp;Borrarlo</translation>
    </message>
    <message>
        <source>The history of %1 could not be erased: %2</source>
        <translation>No se ha podido borrar el historial de %1: %2</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>The class in %1 cannot be used (%2).</source>
        <translation>La clase de %1 no se puede usar (%2).</translation>
    </message>
    <message>
        <source>it is of another version</source>
        <translation>es de otra versión</translation>
    </message>
    <message>
        <source>the server, the login or this computer&apos;s id is missing</source>
        <translation>falta el servidor, el usuario o el identificador de este ordenador</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>the server refused the password</source>
        <translation>el servidor ha rechazado la contraseña</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>no se puede contactar con el servidor</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was not accepted</source>
        <translation>no se ha aceptado el certificado del servidor</translation>
    </message>
    <message>
        <source>the server does not take new rows at the moment</source>
        <translation>el servidor no acepta filas nuevas en este momento</translation>
    </message>
    <message>
        <source>the server refused the login for this class</source>
        <translation>el servidor ha rechazado el usuario para esta clase</translation>
    </message>
    <message>
        <source>the practice journal on this computer cannot be read</source>
        <translation>no se puede leer el historial de práctica de este ordenador</translation>
    </message>
    <message>
        <source>the PostgreSQL driver is not installed on this computer</source>
        <translation>el controlador de PostgreSQL no está instalado en este ordenador</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>el servidor ha informado de un error</translation>
    </message>
</context>
<context>
    <name>ClassHeatMapView</name>
    <message>
        <source>%1 facts of the class</source>
        <translation>Tablas de la clase: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n children fluent</source>
        <extracomment>A cell of the class&apos;s fact table as a screen reader reads it: the fact, then how many of the class&apos;s children are fluent in it (&quot;7 times 8: 12 of 25 children fluent&quot;).</extracomment>
        <translation>
            <numerusform>%1: correcto y rápido en %2 de %n niño</numerusform>
            <numerusform>%1: correcto y rápido en %2 de %n niños</numerusform>
        </translation>
    </message>
    <message>
        <source>Children fluent:</source>
        <extracomment>Before the colours of the class&apos;s fact tables, each followed by its counts.</extracomment>
        <translation>Niños que aciertan rápido:</translation>
    </message>
</context>
<context>
    <name>ClassReader</name>
    <message>
        <source>The class&apos;s address cannot be used.</source>
        <translation>La dirección de la clase no se puede usar.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>A este ordenador le falta el controlador PostgreSQL de Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The class server cannot be reached.</source>
        <translation>No se puede contactar con el servidor de la clase.</translation>
    </message>
    <message>
        <source>The class server&apos;s connection is not secure: its certificate was not accepted, or it offers no TLS.</source>
        <translation>La conexión con el servidor de la clase no es segura: no se ha aceptado su certificado o no ofrece TLS.</translation>
    </message>
    <message>
        <source>The class server refused the password.</source>
        <translation>El servidor de la clase ha rechazado la contraseña.</translation>
    </message>
    <message>
        <source>The class server refused the connection.</source>
        <translation>El servidor de la clase ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>The class server could not be read.</source>
        <translation>No se ha podido leer el servidor de la clase.</translation>
    </message>
    <message>
        <source>The class&apos;s answers could not be written to %1.</source>
        <translation>No se han podido escribir las respuestas de la clase en %1.</translation>
    </message>
</context>
<context>
    <name>ClassRow</name>
    <message>
        <source>Class</source>
        <extracomment>What a screen reader calls the progress window&apos;s row of the child&apos;s class.</extracomment>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Leave the cl&amp;ass…</source>
        <translation>De&amp;jar la clase…</translation>
    </message>
    <message>
        <source>&amp;Join a class…</source>
        <translation>&amp;Formar parte de una clase…</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Leave the class %1? The answers it has received stay on the server; this computer sends no more.</source>
        <extracomment>%1 the class&apos;s name.</extracomment>
        <translation>¿Dejar la clase %1? Las respuestas que ha recibido se quedan en el servidor; este ordenador no envía más.</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Dejar</translation>
    </message>
    <message>
        <source>The class could not be left: %1</source>
        <translation>No se ha podido dejar la clase: %1</translation>
    </message>
</context>
<context>
    <name>ClassStatusText</name>
    <message>
        <source>Class %1 on %2.</source>
        <extracomment>%1 the class, %2 the server&apos;s address and port.</extracomment>
        <translation>Clase %1 en %2.</translation>
    </message>
    <message>
        <source>It last received answers on %1.</source>
        <extracomment>%1 a date and time.</extracomment>
        <translation>Ha recibido respuestas por última vez el %1.</translation>
    </message>
    <message>
        <source>It has not received answers from this computer yet.</source>
        <translation>Todavía no ha recibido respuestas de este ordenador.</translation>
    </message>
    <message>
        <source>Not now: %1.</source>
        <extracomment>%1 the reason, such as &quot;the server cannot be reached&quot;.</extracomment>
        <translation>Ahora no: %1.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Abacuro  -  Class progress</source>
        <translation>Abacuro  -  Progreso de la clase</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>Abrir una clase</translation>
    </message>
    <message>
        <source>The class server, as the school gave it: the name of a service of pg_service.conf, or an address such as host=school.example dbname=abacuro user=teacher</source>
        <translation>El servidor de la clase, tal como lo ha dado el colegio: el nombre de un servicio de pg_service.conf o una dirección como host=colegio.example dbname=abacuro user=profesor</translation>
    </message>
    <message>
        <source>Class progress</source>
        <translation>Progreso de la clase</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>What a screen reader calls the busy mark while the class is read.</extracomment>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>&amp;Niños</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Tablas</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ctualizar</translation>
    </message>
    <message>
        <source>E&amp;xport the class…</source>
        <translation>E&amp;xportar la clase…</translation>
    </message>
    <message>
        <source>&amp;Open the child&apos;s progress</source>
        <translation>&amp;Abrir el progreso del niño</translation>
    </message>
    <message>
        <source>How many of the class&apos;s children are fluent in each fact: its latest tries right and quick.</source>
        <translation>Cuántos niños de la clase dominan cada operación: sus últimos intentos, correctos y rápidos.</translation>
    </message>
    <message>
        <source>No child of the class has tried a fact yet.</source>
        <translation>Ningún niño de la clase ha probado aún una operación de las tablas.</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>Leído del servidor a las %1.</translation>
    </message>
    <message>
        <source>The class&apos;s answers were exported to %1.</source>
        <translation>Las respuestas de la clase se han exportado a %1.</translation>
    </message>
    <message>
        <source>Reading the class from the server…</source>
        <translation>Leyendo la clase del servidor…</translation>
    </message>
    <message>
        <source>This login teaches no class on the server.</source>
        <translation>Este usuario no enseña a ninguna clase en el servidor.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>Classes %1</source>
        <translation>Clases %1</translation>
    </message>
    <message>
        <source>Reading %1&apos;s answers from the server…</source>
        <translation>Leyendo las respuestas de %1 del servidor…</translation>
    </message>
    <message>
        <source>Abacuro  -  Practice progress of %1</source>
        <translation>Abacuro  -  Progreso de la práctica de %1</translation>
    </message>
    <message>
        <source>Export the class&apos;s answers</source>
        <translation>Exportar las respuestas de la clase</translation>
    </message>
    <message>
        <source>Exporting the class&apos;s answers…</source>
        <translation>Exportando las respuestas de la clase…</translation>
    </message>
    <message>
        <source>%1&apos;s answers as the class server held them at %2.</source>
        <translation>Las respuestas de %1 tal como las tenía el servidor de la clase a las %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open the practice progress window for parents.</source>
        <translation>Abre la ventana del progreso de la práctica, para los padres.</translation>
    </message>
    <message>
        <source>Write the whole practice history to &lt;file&gt; as CSV, then end.</source>
        <translation>Escribe todo el historial de práctica en &lt;archivo&gt; como CSV y termina.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --export-history, shown as &lt;file&gt;.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A drill game that trains a child&apos;s speed in mental arithmetic.</source>
        <translation>Un juego de ejercicios que entrena al niño a calcular rápido de cabeza.</translation>
    </message>
    <message>
        <source>Abacuro could not read the practice history: %1</source>
        <translation>Abacuro no ha podido leer el historial de práctica: %1</translation>
    </message>
    <message>
        <source>Abacuro could not write %1: %2</source>
        <translation>Abacuro no ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>Abacuro could not export the practice history: %1</source>
        <translation>Abacuro no ha podido exportar el historial de práctica: %1</translation>
    </message>
    <message>
        <source>Abacuro could not start the progress window (%1: %2)</source>
        <translation>Abacuro no ha podido abrir la ventana del progreso de la práctica (%1: %2)</translation>
    </message>
    <message>
        <source>Abacuro cannot write %1: its name holds bytes that are not text in the system&apos;s encoding. Give the name again in that encoding, or another name.</source>
        <translation>Abacuro no puede escribir %1: el nombre contiene bytes que no son texto en la codificación del sistema. Vuelva a dar el nombre en esa codificación, o dé otro nombre.</translation>
    </message>
    <message>
        <source>Play as the family&apos;s child &lt;name&gt;.</source>
        <translation>Jugar como el niño &lt;nombre&gt; de la familia.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --child, shown as &lt;name&gt;.</extracomment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Abacuro has no child called %1.</source>
        <translation>Abacuro no conoce a ningún niño llamado %1.</translation>
    </message>
    <message>
        <source>With --progress: open the teacher&apos;s view of the class on the class server &lt;service&gt; (a service of pg_service.conf, or an address such as &quot;host=school.example dbname=abacuro&quot;).</source>
        <translation>Con --progress: abrir la vista del profesor de la clase en el servidor de la clase &lt;servicio&gt; (un servicio de pg_service.conf o una dirección como «host=colegio.example dbname=abacuro»).</translation>
    </message>
    <message>
        <source>service</source>
        <extracomment>The value of --class, shown as &lt;service&gt;.</extracomment>
        <translation>servicio</translation>
    </message>
</context>
<context>
    <name>DrillNarrator</name>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Pulsa %1.</translation>
    </message>
    <message>
        <source>Press %1, %2 or %3, then %4.</source>
        <translation>Pulsa %1, %2 o %3 y luego %4.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Not %1.</source>
        <translation>No es %1.</translation>
    </message>
    <message>
        <source>%1 is %2. Next:</source>
        <translation>%1 son %2. Siguiente operación:</translation>
    </message>
    <message>
        <source>The scores were cleared.</source>
        <translation>Se han borrado los puntos.</translation>
    </message>
    <message>
        <source>%1 chosen.</source>
        <translation>Has elegido %1.</translation>
    </message>
    <message>
        <source>Type the answer on the drill picture: press Tab until you reach it.</source>
        <translation>Escribe la respuesta en el dibujo de la operación: pulsa Tab hasta llegar allí.</translation>
    </message>
    <message>
        <source>Problem %1, score %2, time %3.</source>
        <translation>Operación %1, puntos %2, reloj %3.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>todavía ninguno</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>erased %1</source>
        <translation>%1 borrado</translation>
    </message>
    <message>
        <source>erased %1, %2</source>
        <translation>%1 borrado, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual a</translation>
    </message>
</context>
<context>
    <name>DrillTexts</name>
    <message>
        <source>Next one! Type the Answer and press the Enter key to continue</source>
        <translation>¡La siguiente! Escribe la respuesta y pulsa la tecla Intro</translation>
    </message>
    <message>
        <source>Type the Answer and press the Enter key to continue</source>
        <translation>Escribe la respuesta y pulsa la tecla Intro para seguir</translation>
    </message>
    <message>
        <source>Now click the GO button to START!</source>
        <translation>¡Ahora haz clic en el botón GO para EMPEZAR!</translation>
    </message>
    <message>
        <source>What do you want to do today? Select One of the buttons</source>
        <translation>¿Qué quieres hacer hoy? Elige uno de los botones</translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation>¡¡Correcto!!</translation>
    </message>
    <message>
        <source>Oops! You entered </source>
        <extracomment>The typed answer follows, then two line breaks and the hint.</extracomment>
        <translation>¡Uy! Has escrito </translation>
    </message>
    <message>
        <source>. Try again, or click the Solve button to skip this question</source>
        <translation>Inténtalo otra vez, o haz clic en Resolver para saltar esta operación</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>A report line&apos;s verdict, after the problem and a tab.</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>A report line&apos;s verdict, after the problem and a tab.</extracomment>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Before the clock at the end of a report line.</extracomment>
        <translation>Tiempo:</translation>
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
        <translation>- ¡diversión con números!</translation>
    </message>
    <message>
        <source>Problem No.</source>
        <translation>Operación n.º</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>The Scoreboard</source>
        <translation>El marcador</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Correct =</source>
        <translation>Bien =</translation>
    </message>
    <message>
        <source>Wrong =</source>
        <translation>Mal =</translation>
    </message>
    <message>
        <source>Assisted =</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>How to use Abacuro</source>
        <translation>Cómo se juega con Abacuro</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Start New session</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source> Solve the present expression </source>
        <translation> Resolver esta operación </translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Report</source>
        <translation>Informe de &amp;hoy</translation>
    </message>
    <message>
        <source> View and Print today&apos;s drill </source>
        <translation> Ver e imprimir los ejercicios de hoy </translation>
    </message>
    <message>
        <source>&amp;Config..</source>
        <translation>&amp;Ajustes..</translation>
    </message>
    <message>
        <source> Set range of numbers </source>
        <translation> Elegir los números </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Salir </translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>A cheerful picture</source>
        <translation>Un dibujo alegre</translation>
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
        <translation>%1, elegida con su tabla</translation>
    </message>
    <message>
        <source>%1, ticked</source>
        <extracomment>A fact in a table the parent ticks: &quot;7 times 8: Correct and quick, ticked&quot;.</extracomment>
        <translation>%1, marcada</translation>
    </message>
    <message>
        <source>%1, not ticked</source>
        <translation>%1, sin marcar</translation>
    </message>
</context>
<context>
    <name>FamilyFile</name>
    <message>
        <source>The list of children in %1 cannot be used (%2); Abacuro leaves it as it is.</source>
        <translation>La lista de niños de %1 no se puede usar (%2); Abacuro la deja como está.</translation>
    </message>
    <message>
        <source>it is not a list of children</source>
        <translation>no es una lista de niños</translation>
    </message>
    <message>
        <source>it was written by another version of Abacuro</source>
        <translation>la ha escrito otra versión de Abacuro</translation>
    </message>
    <message>
        <source>a child&apos;s entry is damaged</source>
        <translation>la entrada de un niño está dañada</translation>
    </message>
    <message>
        <source>a child&apos;s name is missing, too long or given twice</source>
        <translation>el nombre de un niño falta, es demasiado largo o está repetido</translation>
    </message>
    <message>
        <source>the number for the next child is missing</source>
        <translation>falta el número del próximo niño</translation>
    </message>
    <message>
        <source>Abacuro could not write the list of children to %1: %2</source>
        <translation>Abacuro no ha podido escribir la lista de niños en %1: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>Please give the child a name.</source>
        <translation>Dé un nombre al niño, por favor.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Un nombre puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Another child is already called %1.</source>
        <translation>Otro niño ya se llama %1.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Abacuro  version 1.0  -  having fun with numbers!!</source>
        <translation>Abacuro  versión 1.0  -  ¡¡diversión con números!!</translation>
    </message>
    <message>
        <source>The object of Abacuro is to improve speed in solving basic math operations. With enough practice,</source>
        <translation>Abacuro ayuda a su hijo a resolver más rápido las operaciones básicas. Con bastante práctica,</translation>
    </message>
    <message>
        <source>the child is able to mentally solve larger math problems with ease.</source>
        <translation>el niño resuelve de cabeza y sin esfuerzo operaciones más grandes.</translation>
    </message>
    <message>
        <source>Set the range of numbers by clicking the Config button. Start with low numbers and gradually</source>
        <translation>Elija los números con el botón Ajustes. Empiece con números pequeños y suba</translation>
    </message>
    <message>
        <source>increase the limit, as your child improves on speed. The range can be anywhere between 1 and 999</source>
        <translation>el límite poco a poco, a medida que su hijo gane rapidez. Los números van de 1 a 999</translation>
    </message>
    <message>
        <source>(a great challenge for moms and dads too!).</source>
        <translation>(¡un gran reto también para mamás y papás!).</translation>
    </message>
    <message>
        <source>To begin, click the Plus button, then</source>
        <translation>Para empezar, haga clic en el botón Más y luego</translation>
    </message>
    <message>
        <source>click the Go button. Hereafter, use the Numeric keypad(quicker) and answer the problems followed</source>
        <translation>en el botón Go. Después, su hijo responde con el teclado numérico (más rápido) y</translation>
    </message>
    <message>
        <source>by the Enter key, which presents the next problem after the correct answer is supplied. If the answer</source>
        <translation>la tecla Intro; tras una respuesta correcta aparece la operación siguiente. Si la respuesta</translation>
    </message>
    <message>
        <source>is wrong, you can re-enter the correct answer. If your child cannot answer the problem, he/she can</source>
        <translation>es incorrecta, se puede escribir la correcta. Si su hijo no sabe resolver una operación, puede</translation>
    </message>
    <message>
        <source>click the Solve button to skip this problem and continue. Your aim should be to complete as many</source>
        <translation>hacer clic en el botón Resolver para saltarla y seguir. El objetivo es resolver tantas</translation>
    </message>
    <message>
        <source>problems in as little time as possible. Good Luck!</source>
        <translation>operaciones como pueda en el menor tiempo posible. ¡Buena suerte!</translation>
    </message>
    <message>
        <source>At the end of the session, you can view your child&apos;s progress. Click the Today&apos;s Report button. The</source>
        <translation>Al final de la partida verá el progreso de su hijo: haga clic en Informe de hoy. El</translation>
    </message>
    <message>
        <source>report shows all the operations your child has completed, which ones were correctly answered, and</source>
        <translation>informe muestra todas las operaciones que ha hecho su hijo, cuáles han sido correctas, y</translation>
    </message>
    <message>
        <source>the time spent between problems. There is an option to print this report. You can even copy the</source>
        <translation>el tiempo entre operaciones. Puede imprimir este informe, o incluso copiarlo</translation>
    </message>
    <message>
        <source>report to the Windows clipboard. To do so, right-click on the report.</source>
        <translation>al portapapeles: haga clic con el botón derecho sobre el informe.</translation>
    </message>
    <message>
        <source>The Reset button clears all the scores for a new session. Thank you for trying out Abacuro.</source>
        <translation>El botón Nuevo borra todos los puntos para una partida nueva. Gracias por probar Abacuro.</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The practice journal is switched off, so this was not written down.</source>
        <translation>El historial de práctica está desactivado, así que esto no se ha guardado.</translation>
    </message>
    <message>
        <source>The practice journal was damaged. It was put aside as %1, and a new, empty journal was started.</source>
        <translation>El historial de práctica estaba dañado. Se ha guardado aparte como %1 y se ha empezado un historial nuevo y vacío.</translation>
    </message>
    <message>
        <source>The practice journal %1 was written by a newer Abacuro. It can be read, but nothing new is written into it.</source>
        <translation>El historial de práctica %1 lo ha escrito un Abacuro más reciente. Se puede leer, pero no se escribe nada nuevo en él.</translation>
    </message>
    <message>
        <source>The practice journal %1 may not be changed, so new answers are not written down.</source>
        <translation>El historial de práctica %1 no se puede modificar, así que las respuestas nuevas no se guardan.</translation>
    </message>
    <message>
        <source>There is a folder named %1 where the practice journal should be, so nothing is written down.</source>
        <translation>Hay una carpeta llamada %1 donde debería estar el historial de práctica, así que no se guarda nada.</translation>
    </message>
    <message>
        <source>The practice journal %1 could not be opened, so nothing is written down.</source>
        <translation>No se ha podido abrir el historial de práctica %1, así que no se guarda nada.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so the last answer was not written down in the practice journal.</source>
        <translation>El disco está lleno o no ha permitido escribir, así que la última respuesta no se ha guardado en el historial de práctica.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so the last answer was not written down.</source>
        <translation>Otro Abacuro ha tenido ocupado el historial de práctica demasiado tiempo, así que la última respuesta no se ha guardado.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so the last answer was not written down.</source>
        <translation>Algo ha fallado con el historial de práctica %1, así que la última respuesta no se ha guardado.</translation>
    </message>
    <message>
        <source>The practice journal could not be exported: %1</source>
        <translation>No se ha podido exportar el historial de práctica: %1</translation>
    </message>
    <message>
        <source>The file %1 was not a practice journal but another program&apos;s. It was put aside as %2, unchanged, and a new, empty journal was started.</source>
        <translation>El archivo %1 no era un historial de práctica, sino de otro programa. Se ha apartado sin cambios como %2 y se ha empezado un historial nuevo y vacío.</translation>
    </message>
    <message>
        <source>The folder %1 that holds the practice journal may not be changed, so new answers are not written down. What the journal holds can still be read. To keep a history again, give your user account the right to write in that folder.</source>
        <translation>La carpeta %1 que contiene el historial de práctica no se puede modificar, así que las respuestas nuevas no se guardan. Lo que contiene el historial aún se puede leer. Para volver a guardar un historial, dé a su cuenta de usuario permiso para escribir en esa carpeta.</translation>
    </message>
    <message>
        <source>The disk is full, so the practice journal %1 could not be made ready and nothing is written down. Free some space on the disk: a game that is running writes its answers as soon as there is room.</source>
        <translation>El disco está lleno, así que el historial de práctica %1 no se ha podido preparar y no se guarda nada. Libere espacio en el disco: si Abacuro está abierto, guarda sus respuestas en cuanto haya sitio.</translation>
    </message>
    <message>
        <source>The disk could not read all of the practice journal %1, so some answers may be missing here.</source>
        <translation>El disco no ha podido leer todo el historial de práctica %1, así que aquí pueden faltar respuestas.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so a new session could not be begun in the practice journal.</source>
        <translation>El disco está lleno o se ha negado a escribir, así que no se ha podido empezar una partida nueva en el historial de práctica.</translation>
    </message>
    <message>
        <source>The disk is full or refused to write, so the change was not saved in the practice journal. Free some space on the disk and try again.</source>
        <translation>El disco está lleno o se ha negado a escribir, así que el cambio no se ha guardado en el historial de práctica. Libere espacio en el disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so it could not be read just now. Try again in a moment.</source>
        <translation>Otro Abacuro ha tenido ocupado el historial de práctica demasiado tiempo, así que no se ha podido leer ahora. Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so a new session could not be begun in it.</source>
        <translation>Otro Abacuro ha tenido ocupado el historial de práctica demasiado tiempo, así que no se ha podido empezar en él una partida nueva.</translation>
    </message>
    <message>
        <source>Another Abacuro kept the practice journal busy for too long, so the change was not saved. Try again in a moment.</source>
        <translation>Otro Abacuro ha tenido ocupado el historial de práctica demasiado tiempo, así que el cambio no se ha guardado. Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>Part of the practice journal %1 could not be read: the file may be damaged. Nothing in it was changed.</source>
        <translation>Una parte del historial de práctica %1 no se ha podido leer: puede que el archivo esté dañado. No se ha cambiado nada en él.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so a new session could not be begun in it.</source>
        <translation>Algo ha fallado con el historial de práctica %1, así que no se ha podido empezar en él una partida nueva.</translation>
    </message>
    <message>
        <source>Something went wrong with the practice journal %1, so the change was not saved.</source>
        <translation>Algo ha fallado con el historial de práctica %1, así que el cambio no se ha guardado.</translation>
    </message>
    <message>
        <source>The export is not complete: the practice journal %1 could not be read past its answer of %2; the file may be damaged. The answers up to then are in the export. Rows written: %3.</source>
        <translation>La exportación no está completa: el historial de práctica %1 no se ha podido leer más allá de su respuesta del %2; puede que el archivo esté dañado. Las respuestas hasta entonces están en la exportación. Filas escritas: %3.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a class</source>
        <translation>Unirse a una clase</translation>
    </message>
    <message>
        <source>The class&apos;s teacher gives the server, the class and a login with its password. This computer then sends the answers to the class.</source>
        <translation>El profesor de la clase da el servidor, la clase y un usuario con su contraseña. Después, este ordenador envía las respuestas a la clase.</translation>
    </message>
    <message>
        <source>The class&apos;s teacher gives the server, the class and a login with its password. This computer then sends %1&apos;s answers to the class.</source>
        <translation>El profesor de la clase da el servidor, la clase y un usuario con su contraseña. Después, este ordenador envía las respuestas de %1 a la clase.</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Un&amp;irse</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de datos:</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>The password could not be kept in %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se ha podido guardar la contraseña en %1: %2</translation>
    </message>
    <message>
        <source>The class could not be kept: %1</source>
        <translation>No se ha podido guardar la clase: %1</translation>
    </message>
    <message>
        <source>Jo&amp;in code:</source>
        <extracomment>The line of the administrator&apos;s tool that carries the server, the class and the login.</extracomment>
        <translation>Código de &amp;acceso:</translation>
    </message>
    <message>
        <source>This is not a join code of the class.</source>
        <translation>Esto no es un código de acceso de la clase.</translation>
    </message>
</context>
<context>
    <name>ParentLock</name>
    <message>
        <source>The parent&apos;s lock cannot be made on this computer.</source>
        <translation>El bloqueo parental no se puede crear en este ordenador.</translation>
    </message>
    <message>
        <source>There is not enough memory to make the parent&apos;s lock.</source>
        <translation>No hay memoria suficiente para crear el bloqueo parental.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock could not be saved: %1</source>
        <translation>No se ha podido guardar el bloqueo parental: %1</translation>
    </message>
    <message>
        <source>The parent&apos;s lock could not be removed: %1</source>
        <translation>No se ha podido quitar el bloqueo parental: %1</translation>
    </message>
    <message>
        <source>A PIN is 4 to 8 digits.</source>
        <translation>Un PIN tiene de 4 a 8 cifras.</translation>
    </message>
</context>
<context>
    <name>ParentLockEditor</name>
    <message>
        <source>Choose a PIN of 4 to 8 digits. The range dialog and the progress window will ask for it.</source>
        <translation>Elija un PIN de 4 a 8 cifras. Los límites de los números y el progreso de la práctica lo pedirán.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is on. Change its PIN, or remove the lock?</source>
        <translation>El bloqueo parental está puesto. ¿Cambiar su PIN o quitar el bloqueo?</translation>
    </message>
    <message>
        <source>C&amp;hange the PIN…</source>
        <translation>Cam&amp;biar el PIN…</translation>
    </message>
    <message>
        <source>&amp;Remove the lock</source>
        <translation>&amp;Quitar el bloqueo</translation>
    </message>
    <message>
        <source>Type the current PIN to change it.</source>
        <translation>Escriba el PIN actual para cambiarlo.</translation>
    </message>
    <message>
        <source>Choose the new PIN, 4 to 8 digits.</source>
        <translation>Elija el nuevo PIN, de 4 a 8 cifras.</translation>
    </message>
    <message>
        <source>Type the current PIN to remove the lock.</source>
        <translation>Escriba el PIN actual para quitar el bloqueo.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is off: the range dialog and the progress window open without a PIN.</source>
        <translation>El bloqueo parental se ha quitado: los límites de los números y el progreso de la práctica se abren sin PIN.</translation>
    </message>
    <message>
        <source>The parent&apos;s lock is on: the range dialog and the progress window ask for the PIN.</source>
        <translation>El bloqueo parental está puesto: los límites de los números y el progreso de la práctica piden el PIN.</translation>
    </message>
</context>
<context>
    <name>PictureButtonKeys</name>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>P</source>
        <comment>the letter that chooses Plus with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Minus, Multiply and the score</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the letter that chooses Minus with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Plus, Multiply and the score</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>M</source>
        <comment>the letter that chooses Multiply with Alt; none of the drill window&apos;s access keys, nor G, nor the letters of Plus, Minus and the score</comment>
        <translation>P</translation>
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
        <translation>El bloqueo parental no se puede leer. Para quitarlo, el titular de la cuenta del ordenador borra el archivo %1</translation>
    </message>
    <message>
        <source>Abacuro - Parent&apos;s lock</source>
        <translation>Abacuro - Bloqueo parental</translation>
    </message>
    <message>
        <source>&amp;PIN:</source>
        <translation>&amp;PIN:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>PIN nuevo</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Repetir el PIN nuevo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>The two PINs are not the same. Type the new PIN twice.</source>
        <translation>Los dos PIN no son iguales. Escriba dos veces el PIN nuevo.</translation>
    </message>
    <message>
        <source>That PIN is not right. Try again.</source>
        <translation>Ese PIN no es el correcto. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>That PIN is not right. OK can be pressed again in %1 s.</source>
        <translation>Ese PIN no es el correcto. Podrá pulsar Aceptar de nuevo dentro de %1 s.</translation>
    </message>
</context>
<context>
    <name>PracticePlanDialog</name>
    <message>
        <source>Abacuro  -  Practice plan</source>
        <translation>Abacuro  -  Plan de práctica</translation>
    </message>
    <message>
        <source>&amp;How your child practises:</source>
        <translation>&amp;Cómo practica su hijo o hija:</translation>
    </message>
    <message>
        <source>&amp;How %1 practises:</source>
        <translation>&amp;Cómo practica %1:</translation>
    </message>
    <message>
        <source>Plain drill (every problem by chance)</source>
        <translation>Práctica libre (cada operación al azar)</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Plan de práctica</translation>
    </message>
    <message>
        <source>A practice plan brings back the facts missed or slow soon, and then at growing intervals, among facts already known. The ranges, the judging and the scores stay as they are.</source>
        <translation>Un plan de práctica vuelve a poner pronto las operaciones falladas o lentas, y después a intervalos cada vez mayores, entre operaciones ya sabidas. Los rangos, la corrección y las puntuaciones no cambian.</translation>
    </message>
    <message>
        <source>&amp;Facts the plan practises</source>
        <translation>&amp;Operaciones que practica el plan</translation>
    </message>
    <message>
        <source>With nothing picked, the plan practises every fact within the ranges; what is picked outside them is left out.</source>
        <translation>Si no se elige nada, el plan practica todas las operaciones de los rangos; lo que se elija fuera de ellos se deja de lado.</translation>
    </message>
    <message>
        <source>Adding:</source>
        <translation>Sumar:</translation>
    </message>
    <message>
        <source>Subtracting:</source>
        <translation>Restar:</translation>
    </message>
    <message>
        <source>Times tables:</source>
        <translation>Tablas de multiplicar:</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <extracomment>A check box that picks every addition with this number: &quot;Adding 7&quot;.</extracomment>
        <translation>Sumar %1</translation>
    </message>
    <message>
        <source>Subtracting %1</source>
        <translation>Restar %1</translation>
    </message>
    <message>
        <source>The %1 times table</source>
        <translation>La tabla del %1</translation>
    </message>
    <message>
        <source>Adding within &amp;10</source>
        <translation>Sumas hasta &amp;10</translation>
    </message>
    <message>
        <source>Adding within &amp;20</source>
        <translation>Sumas hasta &amp;20</translation>
    </message>
    <message>
        <source>Or tick single facts in the tables, by a click or by the arrow keys and Space; the colours show how well each is known:</source>
        <translation>O marque operaciones sueltas en las tablas, con un clic o con las flechas y Espacio; los colores muestran lo bien que se sabe cada una:</translation>
    </message>
    <message>
        <source>Where the plan&apos;s facts stand today, as last saved:</source>
        <translation>Cómo van hoy las operaciones del plan guardado:</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Sabidas</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>Not yet tried</source>
        <translation>Sin probar</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Para hoy</translation>
    </message>
    <message>
        <source>Slipped this week</source>
        <translation>Olvidadas esta semana</translation>
    </message>
    <message>
        <source>The plan today</source>
        <translation>El plan hoy</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>The facts saved for the plan could not be read; pick them again.</source>
        <translation>No se han podido leer las operaciones guardadas para el plan; vuelva a elegirlas.</translation>
    </message>
    <message>
        <source>Facts within the ranges: addition %1, subtraction %2, multiplication %3.</source>
        <translation>Operaciones dentro de los rangos: suma %1, resta %2, multiplicación %3.</translation>
    </message>
    <message>
        <source>None of the facts picked lies within the ranges (addition %1 to %2, subtraction %3 to %4, multiplication %5 to %6), so the plan was not saved. Pick other facts, or change the ranges in the game.</source>
        <translation>Ninguna de las operaciones elegidas está dentro de los rangos (suma de %1 a %2, resta de %3 a %4, multiplicación de %5 a %6), así que el plan no se ha guardado. Elija otras operaciones o cambie los rangos en el juego.</translation>
    </message>
    <message>
        <source>The practice plan could not be saved: %1</source>
        <translation>No se ha podido guardar el plan de práctica: %1</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Became fluent this week</source>
        <translation>Aprendidas esta semana</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Correct and quick</source>
        <translation>Correcto y rápido</translation>
    </message>
    <message>
        <source>Correct but slower</source>
        <translation>Correcto pero más lento</translation>
    </message>
    <message>
        <source>Not yet met</source>
        <translation>Todavía no ha salido</translation>
    </message>
    <message>
        <source>try</source>
        <translation>intento</translation>
    </message>
    <message>
        <source>tries</source>
        <translation>intentos</translation>
    </message>
    <message numerus="yes">
        <source>: %1 wrong of %2 %3, median %4 s</source>
        <translation>
            <numerusform>: %1 fallo en %2 %3, mediana %4 s</numerusform>
            <numerusform>: %1 fallos en %2 %3, mediana %4 s</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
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
        <translation>Incorrecta o resuelta con ayuda</translation>
    </message>
    <message>
        <source>%1: solved with help</source>
        <translation>%1: resuelta con ayuda</translation>
    </message>
    <message>
        <source>%1: solved with help %2 times</source>
        <translation>%1: resuelta con ayuda %2 veces</translation>
    </message>
    <message>
        <source>, solved with help</source>
        <translation>, resuelta con ayuda</translation>
    </message>
    <message>
        <source>, solved with help %1 times</source>
        <translation>, resuelta con ayuda %1 veces</translation>
    </message>
</context>
<context>
    <name>ProgressProgram</name>
    <message>
        <source>Type the parent&apos;s PIN to see the practice progress.</source>
        <translation>Escriba el PIN de los padres para ver el progreso de la práctica.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 chart</source>
        <translation>Gráfico %1</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Tablas: %1</translation>
    </message>
    <message>
        <source>Abacuro  -  Practice progress</source>
        <translation>Abacuro  -  Progreso de la práctica</translation>
    </message>
    <message>
        <source>Practice progress</source>
        <translation>Progreso de la práctica</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ctualizar</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>&amp;Keep a history</source>
        <translation>&amp;Guardar un historial</translation>
    </message>
    <message>
        <source>Erase &amp;history…</source>
        <translation>Borrar &amp;historial…</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>Res&amp;umen</translation>
    </message>
    <message>
        <source>&amp;To practise</source>
        <translation>Para &amp;repasar</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Tablas</translation>
    </message>
    <message>
        <source>Sess&amp;ions</source>
        <translation>Partida&amp;s</translation>
    </message>
    <message>
        <source>Days practised:</source>
        <translation>Días de práctica:</translation>
    </message>
    <message>
        <source>Drill time:</source>
        <translation>Tiempo de práctica:</translation>
    </message>
    <message>
        <source>Problems to practise</source>
        <translation>Operaciones para repasar</translation>
    </message>
    <message>
        <source>&amp;Quick within:</source>
        <translation>Rápido en &amp;menos de:</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>&amp;Open report</source>
        <translation>&amp;Abrir informe</translation>
    </message>
    <message>
        <source>Nothing practised yet.

When your child plays Abacuro, every answer is kept here on this computer: the days practised, how quick and how right the answers are, and the problems that still need practice.</source>
        <translation>Todavía no se ha practicado nada.

Cuando su hijo juegue con Abacuro, cada respuesta se guardará aquí, en este ordenador: los días de práctica, lo rápidas y lo correctas que son las respuestas, y las operaciones que aún necesitan práctica.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 right of %3 (%4 %)</source>
        <translation>
            <numerusform>%1: %2 acierto de %3 (%4 %)</numerusform>
            <numerusform>%1: %2 aciertos de %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>, median answer %1</source>
        <translation>, tiempo mediano %1</translation>
    </message>
    <message>
        <source>Problems done</source>
        <translation>Operaciones hechas</translation>
    </message>
    <message>
        <source>Right answers (%)</source>
        <translation>Respuestas correctas (%)</translation>
    </message>
    <message>
        <source>Median answer time (s)</source>
        <translation>Tiempo mediano de respuesta (s)</translation>
    </message>
    <message>
        <source>Nothing to practise: every problem was right and quick.</source>
        <translation>Nada que repasar: todas las operaciones han sido correctas y rápidas.</translation>
    </message>
    <message>
        <source>Export the practice history</source>
        <translation>Exportar el historial de práctica</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>No se ha podido exportar el historial a %1: %2</translation>
    </message>
    <message>
        <source>Erase the whole practice history? Every session and answer kept on this computer is removed, and this cannot be undone.</source>
        <translation>¿Borrar todo el historial de práctica? Se eliminan todas las partidas y respuestas guardadas en este ordenador, y no se puede deshacer.</translation>
    </message>
    <message>
        <source>The history could not be erased: %1</source>
        <translation>No se ha podido borrar el historial: %1</translation>
    </message>
    <message>
        <source>Nothing was practised in the last 7 days.

Pick a longer period above to see the earlier practice.</source>
        <translation>No se ha practicado nada en los últimos 7 días.

Elija arriba un periodo más largo para ver la práctica anterior.</translation>
    </message>
    <message>
        <source>Nothing was practised in the last 30 days.

Pick a longer period above to see the earlier practice.</source>
        <translation>No se ha practicado nada en los últimos 30 días.

Elija arriba un periodo más largo para ver la práctica anterior.</translation>
    </message>
    <message>
        <source>Nothing was practised in the whole history.</source>
        <translation>No se ha practicado nada en todo el historial.</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The days under a chart, as QDate::toString reads the pattern: &quot;4 Dec&quot;. MMM is the short month name in the language shown.</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>A day a screen reader reads out, as QDate::toString reads the pattern: &quot;4 December&quot;.</extracomment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>Problems done (answered right, solved or skipped):</source>
        <translation>Operaciones hechas (acertadas, con ayuda o saltadas):</translation>
    </message>
    <message>
        <source>The problems answered wrong or solved with help most often, then the slowest:</source>
        <translation>Las operaciones con más fallos o resueltas con ayuda, después las más lentas:</translation>
    </message>
    <message>
        <source>The fact tables show the addition and multiplication facts from 1 to 12. This period has none of them.</source>
        <translation>Las tablas de sumar y de multiplicar aparecen cuando el periodo tiene operaciones del 1 al 12. Este no tiene ninguna.</translation>
    </message>
    <message>
        <source>Once Enter with no answer</source>
        <translation>Se ha pulsado Intro una vez sin respuesta</translation>
    </message>
    <message>
        <source>%1 times Enter with no answer</source>
        <translation>Se ha pulsado Intro %1 veces sin respuesta</translation>
    </message>
    <message>
        <source>1 problem beyond 1 to 12 is not shown.</source>
        <translation>No se muestra 1 operación fuera del 1 al 12.</translation>
    </message>
    <message>
        <source>%1 problems beyond 1 to 12 are not shown.</source>
        <translation>No se muestran %1 operaciones fuera del 1 al 12.</translation>
    </message>
    <message>
        <source>&amp;Look at the earlier journal</source>
        <translation>&amp;Ver el historial anterior</translation>
    </message>
    <message>
        <source>This practice journal, %1, is only read here: nothing in it is changed.</source>
        <translation>Este historial de práctica, %1, solo se lee aquí: no se cambia nada en él.</translation>
    </message>
    <message>
        <source>An earlier practice journal could not be used and was put aside, unchanged, as %1. The history shown here was kept after that. You can look at what can still be read of it; once you no longer need it, you may delete the file.</source>
        <translation>Un historial de práctica anterior ya no se podía usar y se ha apartado sin cambios como %1. El historial que se ve aquí se ha guardado después. Puede ver lo que aún se puede leer de él; cuando ya no lo necesite, puede borrar el archivo.</translation>
    </message>
    <message>
        <source>The disk that holds the practice journal has only %1 free, so new answers may not be written down. Free some space on it: a game that is running writes the answers it kept waiting as soon as there is room.</source>
        <translation>En el disco que contiene el historial de práctica solo quedan %1 libres, así que puede que las respuestas nuevas no se guarden. Libere espacio en él: si Abacuro está abierto, guarda las respuestas que ha dejado en espera en cuanto haya sitio.</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>What a screen reader calls the tabbed pages of the progress window.</extracomment>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Parent&apos;s lo&amp;ck…</source>
        <translation>B&amp;loqueo parental…</translation>
    </message>
    <message>
        <source>Childre&amp;n…</source>
        <translation>&amp;Niños…</translation>
    </message>
    <message>
        <source>Chil&amp;d:</source>
        <translation>Niño &amp;elegido:</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Each child&apos;s practice in the last 7 days:</source>
        <translation>La práctica de cada niño en los últimos 7 días:</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Days practised</source>
        <translation>Días de práctica</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Median answer</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Childr&amp;en</source>
        <translation>To&amp;dos los niños</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A child&apos;s share of right answers, in percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Export the history of %1 alone, or of every child?</source>
        <translation>¿Exportar solo el historial de %1 o el de todos los niños?</translation>
    </message>
    <message>
        <source>Only %1&apos;s</source>
        <translation>Solo el de %1</translation>
    </message>
    <message>
        <source>Every child&apos;s</source>
        <translation>El de todos</translation>
    </message>
    <message>
        <source>Erase the practice history of %1 alone, or of every child? What is erased is removed from this computer, and this cannot be undone.</source>
        <translation>¿Borrar solo el historial de práctica de %1 o el de todos los niños? Lo que se borra se elimina de este ordenador, y no se puede deshacer.</translation>
    </message>
    <message>
        <source>Pr&amp;actice plan…</source>
        <translation>Plan de práct&amp;ica…</translation>
    </message>
    <message>
        <source>No threshold is suggested from the typing yet: that takes at least %1 quick right answers (right, with the first digit within %2) of the last 30 days; so far: %3.</source>
        <translation>Todavía no se propone ningún umbral a partir de la escritura: hacen falta al menos %1 respuestas correctas y rápidas (correctas, con la primera cifra en menos de %2) de los últimos 30 días; hasta ahora: %3.</translation>
    </message>
    <message>
        <source>Suggested from the typing: %1. Over %2 quick right answers of the last 30 days, the median time from the first digit to Enter is %3; %4 to recall and that time to type make the threshold, so that a slow typist is not judged slow at recall.</source>
        <translation>Propuesta a partir de la escritura: %1. En %2 respuestas correctas y rápidas de los últimos 30 días, la mediana del tiempo de la primera cifra a Intro es %3; %4 para recordar más ese tiempo de escritura dan el umbral, para que quien escribe despacio no parezca lento al recordar.</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>Ad&amp;optar %1</translation>
    </message>
    <message>
        <source>Use %1 as the threshold</source>
        <translation>Adoptar %1 como umbral</translation>
    </message>
    <message>
        <source>&amp;View a class…</source>
        <translation>A&amp;brir una clase…</translation>
    </message>
    <message>
        <source>Median think</source>
        <translation>Tiempo mediano de reflexión</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>ReportMonth</name>
    <message>
        <source>Jan</source>
        <translation>ene.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago.</translation>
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
        <translation>dic.</translation>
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
        <translation>No se ha imprimido nada: no hay una impresora predeterminada.

Configure una impresora como predeterminada e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printing service of this computer cannot be reached.

Please check that printing is set up and running, and try again.</source>
        <translation>No se ha imprimido nada: no se puede acceder al servicio de impresión de este ordenador.

Compruebe que la impresión está configurada y en marcha, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer &quot;%1&quot; did not accept the document.

Please check the printer and try again.</source>
        <translation>No se ha imprimido nada: la impresora «%1» no ha aceptado el documento.

Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Nothing was printed: the document could not be prepared for printing.</source>
        <translation>No se ha imprimido nada: no se ha podido preparar el documento para imprimirlo.</translation>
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
        <translation>Cómo se juega con Abacuro</translation>
    </message>
    <message>
        <source>Nothing to report. You need to do some math drills first</source>
        <translation>Aún no hay nada que mostrar. Haz primero algunas operaciones</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Type the parent&apos;s PIN to change the number ranges.</source>
        <translation>Escriba el PIN de los padres para cambiar los límites de los números.</translation>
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
        <translation>Abacuro - ¿Quién juega?</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>End Abacuro without playing</source>
        <translation>Salir de Abacuro sin jugar</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Add</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Lowest number</source>
        <translation>Número menor</translation>
    </message>
    <message>
        <source>Highest number</source>
        <translation>Número mayor</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Abacuro will use the above settings to generate the numbers used in the math expressions.</source>
        <translation>Abacuro elige los números de las operaciones dentro de estos límites.</translation>
    </message>
    <message>
        <source>To change the range, use the slider bars - the adjacent numbers will change. Click OK to save the changes, or Cancel to discard.</source>
        <translation>Las barras cambian los límites, y los números de al lado los muestran. Aceptar guarda los cambios, Cancelar los descarta.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Abacuro - Configure the Range for the numbers (between 1 and 999)</source>
        <translation>Abacuro - Elegir los límites de los números (entre 1 y 999)</translation>
    </message>
    <message>
        <source>Abacuro - NO RANGE??</source>
        <translation>Abacuro - ¿¿LÍMITES IGUALES??</translation>
    </message>
    <message>
        <source>The Minimum and Maximum numbers are the same!<byte value="xd"/>
There is NO range to pick from. Please correct this then click OK</source>
        <translation>¡El número menor y el mayor son iguales!<byte value="xd"/>
NO hay números para elegir. Corríjalo y luego haga clic en Aceptar</translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation>Abacuro</translation>
    </message>
    <message>
        <source>Abacuro could not save the new ranges.

They are used until the game is closed; the next time it starts, it uses the ranges saved before.</source>
        <translation>Abacuro no ha podido guardar los nuevos límites.

Se usan hasta que se cierre el juego; la próxima vez usará los límites guardados antes.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Abacuro - Print</source>
        <translation>Abacuro - Imprimir</translation>
    </message>
    <message>
        <source>Abacuro  -  Today&apos;s Report</source>
        <translation>Abacuro  -  Informe de hoy</translation>
    </message>
    <message>
        <source>Right-click inside the window for clipboard options.</source>
        <translation>Clic derecho en la ventana para copiar al portapapeles.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Make sure the Printer turned on, and is ready to print.

OK to Print?</source>
        <translation>¿Está la impresora encendida y lista para imprimir?

¿Imprimir ahora?</translation>
    </message>
    <message>
        <source>Today&apos;s Report text</source>
        <translation>Texto del informe de hoy</translation>
    </message>
</context>
</TS>
