<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="12"/>
        <source>About Vakto</source>
        <translation>Sobre o Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="24"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Relógio analógico, temporizador, alarme, avisos de intervalo, relógio de ponto.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="48"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Versão %1 · GNU GPL 3 ou posterior</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="53"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>O Vakto é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da Licença Pública Geral GNU, versão 3 ou qualquer versão posterior.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="56"/>
        <source>Done</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
