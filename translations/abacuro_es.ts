<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BuildReport</name>
    <message>
        <source>Today&apos;s Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total problems done : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Correct Answers: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Wrong Answers: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (including repeated problems)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open the practice progress window for parents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the whole practice history to &lt;file&gt; as CSV, then end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --export-history, shown as &lt;file&gt;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drill game that trains a child&apos;s speed in mental arithmetic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro could not read the practice history: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro could not export the practice history: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro could not start the progress window (%1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillTexts</name>
    <message>
        <source>Next one! Type the Answer and press the Enter key to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the Answer and press the Enter key to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click the GO button to START!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to do today? Select One of the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops! You entered </source>
        <extracomment>The typed answer follows, then two line breaks and the hint.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Try again, or click the Solve button to skip this question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>A report line&apos;s verdict, after the problem and a tab.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>A report line&apos;s verdict, after the problem and a tab.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Before the clock at the end of a report line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>- having fun with Numbers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Scoreboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assisted =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use Abacuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start New session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Solve the present expression </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> View and Print today&apos;s drill </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Config..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Set range of numbers </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Exit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cheerful picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>Addition facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication facts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Abacuro  version 1.0  -  having fun with numbers!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The object of Abacuro is to improve speed in solving basic math operations. With enough practice,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the child is able to mentally solve larger math problems with ease.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the range of numbers by clicking the Config button. Start with low numbers and gradually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>increase the limit, as your child improves on speed. The range can be anywhere between 1 and 999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a great challenge for moms and dads too!).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To begin, click the Plus button, then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click the Go button. Hereafter, use the Numeric keypad(quicker) and answer the problems followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Enter key, which presents the next problem after the correct answer is supplied. If the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is wrong, you can re-enter the correct answer. If your child cannot answer the problem, he/she can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click the Solve button to skip this problem and continue. Your aim should be to complete as many</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>problems in as little time as possible. Good Luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the end of the session, you can view your child&apos;s progress. Click the Today&apos;s Report button. The</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report shows all the operations your child has completed, which ones were correctly answered, and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time spent between problems. There is an option to print this report. You can even copy the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report to the Windows clipboard. To do so, right-click on the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Reset button clears all the scores for a new session. Thank you for trying out Abacuro.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureButtonKeys</name>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Correct and quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct but slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong at least once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet met</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: %1 wrong of %2 %3, median %4 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro  -  Practice progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep a history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase &amp;history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sess&amp;ions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days practised:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems done:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problems answered wrong most often, then the slowest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems to practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick within:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fact grids show addition and multiplication when every problem of the period lies within 1 to 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing practised yet.

When your child plays Abacuro, every answer is kept here on this computer: the days practised, how quick and how right the answers are, and the problems that still need practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 right of %3 (%4 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, median answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answers (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median answer time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to practise: every problem was right and quick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the practice history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the whole practice history? Every session and answer kept on this computer is removed, and this cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be erased: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was practised in the last 7 days.

Pick a longer period above to see the earlier practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was practised in the last 30 days.

Pick a longer period above to see the earlier practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was practised in the everything.

Pick a longer period above to see the earlier practice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportMonth</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Nothing was printed: there is no default printer.

Please set up a printer as the default one and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the printing service of this computer cannot be reached.

Please check that printing is set up and running, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the printer &quot;%1&quot; did not accept the document.

Please check the printer and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the document could not be prepared for printing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbacuro</name>
    <message>
        <source>Abacuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use Abacuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to report. You need to do some math drills first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro will use the above settings to generate the numbers used in the math expressions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change the range, use the slider bars - the adjacent numbers will change. Click OK to save the changes, or Cancel to discard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro - Configure the Range for the numbers (between 1 and 999)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro - NO RANGE??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Minimum and Maximum numbers are the same!<byte value="xd"/>
There is NO range to pick from. Please correct this then click OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro could not save the new ranges.

They are used until the game is closed; the next time it starts, it uses the ranges saved before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Abacuro - Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abacuro  -  Today&apos;s Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click inside the window for clipboard options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the Printer turned on, and is ready to print.

OK to Print?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
