<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</TS>
