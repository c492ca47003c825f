<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="12"/>
        <source>About Vakto</source>
        <translation>Über Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="24"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Analoguhr, Timer, Wecker, Intervallansage, Stempeluhr.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="48"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Version %1 · GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="53"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>Vakto ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, weitergeben und/oder verändern.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="56"/>
        <source>Done</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
