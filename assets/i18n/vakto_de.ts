<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour tens up</source>
        <translation>Zehnerstelle der Stunde erhöhen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour up</source>
        <translation>Stunde erhöhen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="25"/>
        <source>Minute tens up</source>
        <translation>Zehnerstelle der Minute erhöhen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="26"/>
        <source>Minute up</source>
        <translation>Minute erhöhen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="30"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/access.cpp" line="31"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="34"/>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/access.cpp" line="35"/>
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="60"/>
        <source>No countdown</source>
        <translation>Kein Countdown</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="61"/>
        <source>Countdown %1</source>
        <translation>Countdown %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="66"/>
        <source>Project %1: no project</source>
        <translation>Projekt %1: kein Projekt</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="68"/>
        <location filename="../../app/access.cpp" line="258"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="71"/>
        <source>Project %1, %2</source>
        <translation>Projekt %1, %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="72"/>
        <source>Project %1: %2, %3</source>
        <translation>Projekt %1: %2, %3</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="76"/>
        <source>Announcer off</source>
        <translation>Intervallansage aus</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="77"/>
        <source>Announcer every %1</source>
        <translation>Intervallansage alle %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="131"/>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="132"/>
        <source>Maker&apos;s web page</source>
        <translation>Webseite des Herstellers</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="133"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="134"/>
        <source>Hide to tray</source>
        <translation>In den Systembereich minimieren</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="137"/>
        <source>No time</source>
        <translation>Keine Uhrzeit</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="141"/>
        <location filename="../../app/frmvakto.cpp" line="101"/>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="142"/>
        <source>Confirm name</source>
        <translation>Namen bestätigen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="145"/>
        <location filename="../../app/access.cpp" line="211"/>
        <source>Punch clock off</source>
        <translation>Stempeluhr aus</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="146"/>
        <source>Punch clock on, %1</source>
        <translation>Stempeluhr an, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="149"/>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="153"/>
        <source>Dial timer %1</source>
        <translation>Timer am Zifferblatt %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="156"/>
        <source>Alarm time not set</source>
        <translation>Weckzeit nicht gestellt</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="157"/>
        <source>Alarm time %1</source>
        <translation>Weckzeit %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="165"/>
        <source>Current time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="166"/>
        <source>Rename the project</source>
        <translation>Projekt umbenennen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="168"/>
        <source>Setting: arrows step the digits, Return arms, Escape leaves</source>
        <translation>Einstellen: Pfeiltasten ändern die Ziffern, Eingabe stellt den Wecker, Escape bricht ab</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="170"/>
        <source>Set the alarm time</source>
        <translation>Weckzeit stellen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="184"/>
        <source>alarm on, %1</source>
        <translation>Wecker an, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="185"/>
        <location filename="../../app/access.cpp" line="265"/>
        <source>alarm off</source>
        <translation>Wecker aus</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="188"/>
        <source>Timer %1, alarm %2</source>
        <translation>Timer %1, Wecker %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="189"/>
        <source>Timer %1, alarm off</source>
        <translation>Timer %1, Wecker aus</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="200"/>
        <source>Setting the alarm, %1</source>
        <translation>Wecker stellen, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="202"/>
        <source>Setting left, %1</source>
        <translation>Einstellen beendet, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="209"/>
        <source>Punch clock on, project %1</source>
        <translation>Stempeluhr an, Projekt %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="210"/>
        <source>Punch clock on</source>
        <translation>Stempeluhr an</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="212"/>
        <source>Punch clock off, %1 added to project %2</source>
        <translation>Stempeluhr aus, %1 zu Projekt %2 hinzugefügt</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="215"/>
        <source>Punch clock off, %1 added</source>
        <translation>Stempeluhr aus, %1 hinzugefügt</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="248"/>
        <source>alarm %1</source>
        <translation>Wecker %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="255"/>
        <source>alarm %1 in %2</source>
        <translation>Wecker %1 in %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="269"/>
        <source>punch clock on project %1</source>
        <translation>Stempeluhr an für Projekt %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="270"/>
        <source>punch clock on</source>
        <translation>Stempeluhr an</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="272"/>
        <source>project %1 selected</source>
        <translation>Projekt %1 ausgewählt</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="76"/>
        <source>Rename cancelled</source>
        <translation>Umbenennen abgebrochen</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="92"/>
        <source>Name kept: %1</source>
        <translation>Name behalten: %1</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="62"/>
        <location filename="../../alarm/alarmstate.cpp" line="121"/>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="64"/>
        <source>Alarm %1</source>
        <translation>Wecker %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="68"/>
        <source>Interval announcer</source>
        <translation>Intervallansage</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="69"/>
        <source>Timer or alarm</source>
        <translation>Timer oder Wecker</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="117"/>
        <source>Timer of 1 minute</source>
        <translation>Timer von 1 Minute</translation>
    </message>
    <message numerus="yes">
        <location filename="../../alarm/alarmstate.cpp" line="119"/>
        <source>Timer of %n minutes</source>
        <translation>
            <numerusform>Timer von %n Minute</numerusform>
            <numerusform>Timer von %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="124"/>
        <source>Due at %1, rang at %2</source>
        <translation>Fällig um %1, geklingelt um %2</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="125"/>
        <source>Rang at %1</source>
        <translation>Geklingelt um %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="144"/>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="260"/>
        <source>Export the work log</source>
        <translation>Arbeitsprotokoll exportieren</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="270"/>
        <source>One row per session</source>
        <translation>Eine Zeile pro Sitzung</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="271"/>
        <source>Totals per project</source>
        <translation>Summen pro Projekt</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="272"/>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="273"/>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="274"/>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="276"/>
        <source>&amp;Save as…</source>
        <translation>&amp;Speichern unter …</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="13"/>
        <source>About Vakto</source>
        <translation>Über Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="25"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Analoguhr, Timer, Wecker, Intervallansage, Stempeluhr.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="49"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Version %1 · GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="54"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>Vakto ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, weitergeben und/oder verändern.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="57"/>
        <source>Done</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FrmAlarm</name>
    <message>
        <location filename="../../alarm/frmalarm.cpp" line="31"/>
        <location filename="../../alarm/frmalarm.cpp" line="42"/>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
</context>
<context>
    <name>FrmWorkLog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="296"/>
        <source>Vakto work log</source>
        <translation>Vakto-Arbeitsprotokoll</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="306"/>
        <source>◀ &amp;Previous</source>
        <translation>◀ &amp;Zurück</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="310"/>
        <source>&amp;Next ▶</source>
        <translation>&amp;Weiter ▶</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="311"/>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="312"/>
        <source>&amp;Week</source>
        <translation>W&amp;oche</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="313"/>
        <source>&amp;Month</source>
        <translation>&amp;Monat</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="328"/>
        <source>Hours by project and day</source>
        <translation>Stunden nach Projekt und Tag</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="354"/>
        <source>&amp;Add…</source>
        <translation>H&amp;inzufügen…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="355"/>
        <source>&amp;Edit…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="356"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="357"/>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="358"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="439"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The month before</source>
        <translation>Der Monat davor</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The week before</source>
        <translation>Die Woche davor</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The month after</source>
        <translation>Der Monat danach</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The week after</source>
        <translation>Die Woche danach</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="458"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="463"/>
        <location filename="../../punch/frmworklog.cpp" line="481"/>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="502"/>
        <source>&amp;Sessions of %1</source>
        <translation>Sitz&amp;ungen am %1</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="510"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="539"/>
        <location filename="../../punch/frmworklog.cpp" line="575"/>
        <location filename="../../punch/frmworklog.cpp" line="595"/>
        <source>Vakto</source>
        <translation>Vakto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="553"/>
        <source>Add a session</source>
        <translation>Sitzung hinzufügen</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="561"/>
        <source>Correct the session</source>
        <translation>Sitzung korrigieren</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="570"/>
        <source>Delete the session of %1 from %2 to %3? Its %4 minutes are taken off the project&apos;s total.</source>
        <translation>Die Sitzung von %1 vom %2 bis %3 löschen? Ihre %4 Minuten werden von der Summe des Projekts abgezogen.</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="587"/>
        <source>Export the work log</source>
        <translation>Arbeitsprotokoll exportieren</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="588"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="596"/>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <location filename="../../punch/ledger.cpp" line="34"/>
        <source>%1: the supplied project file cannot be opened: %2</source>
        <translation>%1: Die angegebene Projektdatei kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="48"/>
        <source>%1: the project file cannot be created: %2</source>
        <translation>%1: Die Projektdatei kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="70"/>
        <source>%1: the project file does not exist</source>
        <translation>%1: Die Projektdatei existiert nicht</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="74"/>
        <source>%1: the project file cannot be opened: %2</source>
        <translation>%1: Die Projektdatei kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="83"/>
        <source>%1: the project file cannot be read: %2</source>
        <translation>%1: Die Projektdatei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="99"/>
        <source>the project name on line %1 holds</source>
        <translation>der Projektname in Zeile %1 enthält</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="100"/>
        <source>the project names on lines %1 and %2 hold</source>
        <translation>die Projektnamen in den Zeilen %1 und %2 enthalten</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="102"/>
        <source>%1: %2 control characters (such as NUL), which no name may hold. Vakto shows each as a space and writes it so at the next save.</source>
        <translation>%1: %2 Steuerzeichen (etwa NUL), die kein Name enthalten darf. Vakto zeigt jedes als Leerzeichen und schreibt es beim nächsten Speichern so.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="119"/>
        <source>The file does not hold the latest change yet.</source>
        <translation>Die Datei enthält die letzte Änderung noch nicht.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="120"/>
        <source>1 punched minute is not on disk yet.</source>
        <translation>1 gestempelte Minute ist noch nicht auf der Festplatte.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../punch/ledger.cpp" line="121"/>
        <source>%n punched minutes are not on disk yet.</source>
        <translation>
            <numerusform>%n gestempelte Minute ist noch nicht auf der Festplatte.</numerusform>
            <numerusform>%n gestempelte Minuten sind noch nicht auf der Festplatte.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="156"/>
        <source>%1: the project file cannot be written: %2. Vakto keeps the projects and tries again every minute. %3</source>
        <translation>%1: Die Projektdatei kann nicht geschrieben werden: %2. Vakto behält die Projekte und versucht es jede Minute erneut. %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="212"/>
        <source>%1: the project file cannot be written: %2. %3</source>
        <translation>%1: Die Projektdatei kann nicht geschrieben werden: %2. %3</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="96"/>
        <source>it was changed by another program and that version cannot be kept as %1: %2</source>
        <translation>sie wurde von einem anderen Programm geändert, und diese Fassung kann nicht als %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="115"/>
        <source>%1 was changed by another program while Vakto ran. That version is kept as %2; %1 holds Vakto&apos;s projects again. Vakto keeps the %3 newest of these copies and deletes older ones.</source>
        <translation>%1 wurde von einem anderen Programm geändert, während Vakto lief. Diese Fassung wird als %2 aufbewahrt; %1 enthält wieder die Projekte von Vakto. Vakto behält die %3 neuesten dieser Kopien und löscht ältere.</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="52"/>
        <source>only %1 of %2 bytes could be written (%3)</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden (%3)</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="95"/>
        <source>the folder %1 cannot be made: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="19"/>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="19"/>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="20"/>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="62"/>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="71"/>
        <location filename="../../punch/ledgerformat.cpp" line="83"/>
        <source>is outside -32768 to 32767</source>
        <translation>liegt außerhalb von -32768 bis 32767</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="183"/>
        <source>the file is UTF-16 text (%1); Vakto reads UTF-8 or Windows-1252: save the file in one of those encodings</source>
        <translation>die Datei ist UTF-16-Text (%1); Vakto liest UTF-8 oder Windows-1252: Speichern Sie die Datei in einer dieser Kodierungen</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="205"/>
        <source>fewer than four fields (%1 found)</source>
        <translation>weniger als vier Felder (%1 gefunden)</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="215"/>
        <source>the %1 field &quot;%2&quot; %3</source>
        <translation>das Feld %1 („%2“) %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="235"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="244"/>
        <source>no project line (a line of number, hours, minutes and name, separated by TABs)</source>
        <translation>keine Projektzeile (eine Zeile aus Nummer, Stunden, Minuten und Name, durch Tabulatoren getrennt)</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <location filename="../../punch/punch.cpp" line="35"/>
        <source>Punchin is off, so why increase?</source>
        <translation>Die Stempeluhr ist aus – warum also erhöhen?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="37"/>
        <source>Punchin is already off, so why off?</source>
        <translation>Die Stempeluhr ist schon aus – warum also ausschalten?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="92"/>
        <source>Project button %1 has no project: vakto.dat holds only %2.</source>
        <translation>Projekttaste %1 hat kein Projekt: vakto.dat enthält nur %2.</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="128"/>
        <source>Select a project first; the name stays in the editor.</source>
        <translation>Wählen Sie zuerst ein Projekt; der Name bleibt im Eingabefeld.</translation>
    </message>
</context>
<context>
    <name>SessionDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="233"/>
        <source>&amp;Start:</source>
        <translation>&amp;Beginn:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="234"/>
        <source>&amp;End:</source>
        <translation>&amp;Ende:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="235"/>
        <source>&amp;Project:</source>
        <translation>&amp;Projekt:</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <location filename="../../tray/systray.cpp" line="9"/>
        <source>Unable to add icon to system tray</source>
        <translation>Das Symbol kann nicht zum Systembereich hinzugefügt werden</translation>
    </message>
    <message>
        <location filename="../../tray/systray.cpp" line="12"/>
        <source>Unable to change icon in system tray</source>
        <translation>Das Symbol im Systembereich kann nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="144"/>
        <location filename="../../app/mainwindow.cpp" line="151"/>
        <source>Alarm ON</source>
        <translation>Wecker EIN</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="145"/>
        <source>Alarm OFF</source>
        <translation>Wecker AUS</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="152"/>
        <source>Alarm &amp;ON</source>
        <translation>Wecker &amp;EIN</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="153"/>
        <source>Alarm O&amp;FF</source>
        <translation>Wecker &amp;AUS</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="155"/>
        <source>&amp;Show Vakto</source>
        <translation>Vakto an&amp;zeigen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="156"/>
        <source>Work &amp;log</source>
        <translation>Arbeits&amp;protokoll</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="157"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="159"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>WorkChart</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="128"/>
        <source>Hours by day, stacked by project</source>
        <translation>Stunden pro Tag, nach Projekt gestapelt</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="142"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="145"/>
        <source>%1: nothing</source>
        <translation>%1: nichts</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="146"/>
        <source>%1: %2 in all (%3)</source>
        <translation>%1: insgesamt %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="180"/>
        <location filename="../../punch/frmworklog.cpp" line="192"/>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>WorkLog</name>
    <message>
        <location filename="../../punch/worklog.cpp" line="91"/>
        <source>%1 fields instead of 5 (start, end, minutes, project, name)</source>
        <translation>%1 Felder statt 5 (Beginn, Ende, Minuten, Projekt, Name)</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="96"/>
        <source>the start &quot;%1&quot; is not a time like 2026-12-14T09:00:31+01:00</source>
        <translation>der Beginn „%1“ ist keine Zeit wie 2026-12-14T09:00:31+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="101"/>
        <source>the end &quot;%1&quot; is not a time like 2026-12-14T10:15:00+01:00</source>
        <translation>das Ende „%1“ ist keine Zeit wie 2026-12-14T10:15:00+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="106"/>
        <source>the session ends before it starts</source>
        <translation>die Sitzung endet, bevor sie beginnt</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="110"/>
        <source>the minutes &quot;%1&quot; are not a whole number from 0 to %2</source>
        <translation>die Minuten „%1“ sind keine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="116"/>
        <source>the project &quot;%1&quot; is not a number from 1 to 12</source>
        <translation>das Projekt „%1“ ist keine Zahl von 1 bis 12</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="156"/>
        <location filename="../../punch/worklog.cpp" line="498"/>
        <source>The work log could not be read at start-up, so it cannot be changed now.</source>
        <translation>Das Arbeitsprotokoll konnte beim Start nicht gelesen werden und kann daher jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="159"/>
        <source>Choose a project from 1 to %1.</source>
        <translation>Wählen Sie ein Projekt von 1 bis %1.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="161"/>
        <source>The session must end after it starts.</source>
        <translation>Die Sitzung muss nach ihrem Beginn enden.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="163"/>
        <source>A session cannot be that long.</source>
        <translation>So lang kann eine Sitzung nicht sein.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="254"/>
        <location filename="../../punch/worklog.cpp" line="261"/>
        <source>line 1: the header is not &quot;start, end, minutes, project, name&quot; separated by TABs</source>
        <translation>Zeile 1: Die Kopfzeile ist nicht „start, end, minutes, project, name“, durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="286"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="364"/>
        <source>%1: the work log cannot be read: %2. Vakto leaves it as it is and logs no sessions until it is started again; the project totals are kept as always.</source>
        <translation>%1: Das Arbeitsprotokoll kann nicht gelesen werden: %2. Vakto lässt es, wie es ist, und protokolliert keine Sitzungen, bis es neu gestartet wird; die Projektsummen werden wie immer geführt.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="372"/>
        <source>%1: %2. Vakto leaves the work log as it is and logs no sessions until the file is mended and Vakto started again; the project totals are kept as always.</source>
        <translation>%1: %2. Vakto lässt das Arbeitsprotokoll, wie es ist, und protokolliert keine Sitzungen, bis die Datei repariert und Vakto neu gestartet ist; die Projektsummen werden wie immer geführt.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="450"/>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="468"/>
        <location filename="../../punch/worklog.cpp" line="501"/>
        <source>That session is no longer in the log.</source>
        <translation>Diese Sitzung ist nicht mehr im Protokoll.</translation>
    </message>
</context>
</TS>
