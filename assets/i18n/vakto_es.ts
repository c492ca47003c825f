<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour tens up</source>
        <translation>Subir las decenas de hora</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour up</source>
        <translation>Subir la hora</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="25"/>
        <source>Minute tens up</source>
        <translation>Subir las decenas de minuto</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="26"/>
        <source>Minute up</source>
        <translation>Subir el minuto</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="30"/>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/access.cpp" line="31"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="34"/>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/access.cpp" line="35"/>
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="60"/>
        <source>No countdown</source>
        <translation>Sin cuenta atrás</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="61"/>
        <source>Countdown %1</source>
        <translation>Cuenta atrás %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="66"/>
        <source>Project %1: no project</source>
        <translation>Proyecto %1: sin proyecto</translation>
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
        <translation>Proyecto %1, %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="72"/>
        <source>Project %1: %2, %3</source>
        <translation>Proyecto %1: %2, %3</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="76"/>
        <source>Announcer off</source>
        <translation>Aviso periódico desactivado</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="77"/>
        <source>Announcer every %1</source>
        <translation>Aviso cada %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="131"/>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="132"/>
        <source>Maker&apos;s web page</source>
        <translation>Página web del autor</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="133"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="134"/>
        <source>Hide to tray</source>
        <translation>Ocultar en la bandeja</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="137"/>
        <source>No time</source>
        <translation>Sin hora</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="141"/>
        <location filename="../../app/frmvakto.cpp" line="101"/>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="142"/>
        <source>Confirm name</source>
        <translation>Confirmar el nombre</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="145"/>
        <location filename="../../app/access.cpp" line="211"/>
        <source>Punch clock off</source>
        <translation>Reloj de fichar apagado</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="146"/>
        <source>Punch clock on, %1</source>
        <translation>Reloj de fichar encendido, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="149"/>
        <source>Timer %1</source>
        <translation>Temporizador %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="153"/>
        <source>Dial timer %1</source>
        <translation>Temporizador de la esfera %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="156"/>
        <source>Alarm time not set</source>
        <translation>Hora de la alarma sin fijar</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="157"/>
        <source>Alarm time %1</source>
        <translation>Hora de la alarma %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="165"/>
        <source>Current time</source>
        <translation>Hora actual</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="166"/>
        <source>Rename the project</source>
        <translation>Cambiar el nombre del proyecto</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="168"/>
        <source>Setting: arrows step the digits, Return arms, Escape leaves</source>
        <translation>Ajuste: las flechas cambian los dígitos, Intro activa, Escape sale</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="170"/>
        <source>Set the alarm time</source>
        <translation>Fijar la hora de la alarma</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="184"/>
        <source>alarm on, %1</source>
        <translation>alarma activada, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="185"/>
        <location filename="../../app/access.cpp" line="265"/>
        <source>alarm off</source>
        <translation>alarma desactivada</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="188"/>
        <source>Timer %1, alarm %2</source>
        <translation>Temporizador %1, alarma %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="189"/>
        <source>Timer %1, alarm off</source>
        <translation>Temporizador %1, alarma desactivada</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="200"/>
        <source>Setting the alarm, %1</source>
        <translation>Ajustando la alarma, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="202"/>
        <source>Setting left, %1</source>
        <translation>Ajuste terminado, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="209"/>
        <source>Punch clock on, project %1</source>
        <translation>Reloj de fichar encendido, proyecto %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="210"/>
        <source>Punch clock on</source>
        <translation>Reloj de fichar encendido</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="212"/>
        <source>Punch clock off, %1 added to project %2</source>
        <translation>Reloj de fichar apagado, %1 más en el proyecto %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="215"/>
        <source>Punch clock off, %1 added</source>
        <translation>Reloj de fichar apagado, %1 más</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="248"/>
        <source>alarm %1</source>
        <translation>alarma %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="255"/>
        <source>alarm %1 in %2</source>
        <translation>alarma %1 dentro de %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="269"/>
        <source>punch clock on project %1</source>
        <translation>reloj de fichar encendido en el proyecto %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="270"/>
        <source>punch clock on</source>
        <translation>reloj de fichar encendido</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="272"/>
        <source>project %1 selected</source>
        <translation>proyecto %1 seleccionado</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="76"/>
        <source>Rename cancelled</source>
        <translation>Cambio de nombre cancelado</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="92"/>
        <source>Name kept: %1</source>
        <translation>Nombre conservado: %1</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="62"/>
        <location filename="../../alarm/alarmstate.cpp" line="121"/>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="64"/>
        <source>Alarm %1</source>
        <translation>Alarma %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="68"/>
        <source>Interval announcer</source>
        <translation>Aviso periódico</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="69"/>
        <source>Timer or alarm</source>
        <translation>Temporizador o alarma</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="117"/>
        <source>Timer of 1 minute</source>
        <translation>Temporizador de 1 minuto</translation>
    </message>
    <message numerus="yes">
        <location filename="../../alarm/alarmstate.cpp" line="119"/>
        <source>Timer of %n minutes</source>
        <translation>
            <numerusform>Temporizador de %n minuto</numerusform>
            <numerusform>Temporizador de %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="124"/>
        <source>Due at %1, rang at %2</source>
        <translation>Prevista a las %1, sonó a las %2</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="125"/>
        <source>Rang at %1</source>
        <translation>Sonó a las %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="144"/>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="260"/>
        <source>Export the work log</source>
        <translation>Exportar el registro de trabajo</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="270"/>
        <source>One row per session</source>
        <translation>Una fila por sesión</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="271"/>
        <source>Totals per project</source>
        <translation>Totales por proyecto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="272"/>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="273"/>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="274"/>
        <source>&amp;Rows:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="276"/>
        <source>&amp;Save as…</source>
        <translation>&amp;Guardar como…</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="13"/>
        <source>About Vakto</source>
        <translation>Acerca de Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="25"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Reloj analógico, temporizador, alarma, avisos periódicos, reloj de fichar.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="49"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Versión %1 · GNU GPL 3 o posterior</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="54"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>Vakto es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="57"/>
        <source>Done</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FrmAlarm</name>
    <message>
        <location filename="../../alarm/frmalarm.cpp" line="31"/>
        <location filename="../../alarm/frmalarm.cpp" line="42"/>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
</context>
<context>
    <name>FrmWorkLog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="296"/>
        <source>Vakto work log</source>
        <translation>Registro de trabajo de Vakto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="306"/>
        <source>◀ &amp;Previous</source>
        <translation>◀ &amp;Anterior</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="310"/>
        <source>&amp;Next ▶</source>
        <translation>&amp;Siguiente ▶</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="311"/>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="312"/>
        <source>&amp;Week</source>
        <translation>S&amp;emana</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="313"/>
        <source>&amp;Month</source>
        <translation>&amp;Mes</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="328"/>
        <source>Hours by project and day</source>
        <translation>Horas por proyecto y día</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="354"/>
        <source>&amp;Add…</source>
        <translation>Aña&amp;dir…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="355"/>
        <source>&amp;Edit…</source>
        <translation>Edi&amp;tar…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="356"/>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="357"/>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="358"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="439"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The month before</source>
        <translation>El mes anterior</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The week before</source>
        <translation>La semana anterior</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The month after</source>
        <translation>El mes siguiente</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The week after</source>
        <translation>La semana siguiente</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="502"/>
        <source>&amp;Sessions of %1</source>
        <translation>Sesi&amp;ones del %1</translation>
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
        <translation>Añadir una sesión</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="561"/>
        <source>Correct the session</source>
        <translation>Corregir la sesión</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="570"/>
        <source>Delete the session of %1 from %2 to %3? Its %4 minutes are taken off the project&apos;s total.</source>
        <translation>¿Eliminar la sesión de %1 del %2 a las %3? Sus %4 minutos se restan del total del proyecto.</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="587"/>
        <source>Export the work log</source>
        <translation>Exportar el registro de trabajo</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="588"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="596"/>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <location filename="../../punch/ledger.cpp" line="34"/>
        <source>%1: the supplied project file cannot be opened: %2</source>
        <translation>%1: no se puede abrir el archivo de proyectos indicado: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="48"/>
        <source>%1: the project file cannot be created: %2</source>
        <translation>%1: no se puede crear el archivo de proyectos: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="70"/>
        <source>%1: the project file does not exist</source>
        <translation>%1: el archivo de proyectos no existe</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="74"/>
        <source>%1: the project file cannot be opened: %2</source>
        <translation>%1: no se puede abrir el archivo de proyectos: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="83"/>
        <source>%1: the project file cannot be read: %2</source>
        <translation>%1: no se puede leer el archivo de proyectos: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="99"/>
        <source>the project name on line %1 holds</source>
        <translation>el nombre de proyecto de la línea %1 contiene</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="100"/>
        <source>the project names on lines %1 and %2 hold</source>
        <translation>los nombres de proyecto de las líneas %1 y %2 contienen</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="102"/>
        <source>%1: %2 control characters (such as NUL), which no name may hold. Vakto shows each as a space and writes it so at the next save.</source>
        <translation>%1: %2 caracteres de control (como NUL), que ningún nombre puede contener. Vakto muestra cada uno como un espacio y lo escribe así la próxima vez que guarda.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="119"/>
        <source>The file does not hold the latest change yet.</source>
        <translation>El archivo aún no contiene el último cambio.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="120"/>
        <source>1 punched minute is not on disk yet.</source>
        <translation>1 minuto fichado aún no está en el disco.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../punch/ledger.cpp" line="121"/>
        <source>%n punched minutes are not on disk yet.</source>
        <translation>
            <numerusform>%n minuto fichado aún no está en el disco.</numerusform>
            <numerusform>%n minutos fichados aún no están en el disco.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="156"/>
        <source>%1: the project file cannot be written: %2. Vakto keeps the projects and tries again every minute. %3</source>
        <translation>%1: no se puede escribir el archivo de proyectos: %2. Vakto conserva los proyectos y lo vuelve a intentar cada minuto. %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="212"/>
        <source>%1: the project file cannot be written: %2. %3</source>
        <translation>%1: no se puede escribir el archivo de proyectos: %2. %3</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="96"/>
        <source>it was changed by another program and that version cannot be kept as %1: %2</source>
        <translation>otro programa lo modificó y esa versión no se puede conservar como %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="115"/>
        <source>%1 was changed by another program while Vakto ran. That version is kept as %2; %1 holds Vakto&apos;s projects again. Vakto keeps the %3 newest of these copies and deletes older ones.</source>
        <translation>Otro programa modificó %1 mientras Vakto se ejecutaba. Esa versión se conserva como %2; %1 vuelve a contener los proyectos de Vakto. Vakto conserva las %3 copias más recientes y borra las más antiguas.</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="52"/>
        <source>only %1 of %2 bytes could be written (%3)</source>
        <translation>solo se pudieron escribir %1 de %2 bytes (%3)</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="95"/>
        <source>the folder %1 cannot be made: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="19"/>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="19"/>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="20"/>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="62"/>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="71"/>
        <location filename="../../punch/ledgerformat.cpp" line="83"/>
        <source>is outside -32768 to 32767</source>
        <translation>está fuera del intervalo de -32768 a 32767</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="183"/>
        <source>the file is UTF-16 text (%1); Vakto reads UTF-8 or Windows-1252: save the file in one of those encodings</source>
        <translation>el archivo es texto UTF-16 (%1); Vakto lee UTF-8 o Windows-1252: guarde el archivo en una de esas codificaciones</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="205"/>
        <source>fewer than four fields (%1 found)</source>
        <translation>menos de cuatro campos (%1 encontrados)</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="215"/>
        <source>the %1 field &quot;%2&quot; %3</source>
        <translation>el campo %1 («%2») %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="235"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="244"/>
        <source>no project line (a line of number, hours, minutes and name, separated by TABs)</source>
        <translation>ninguna línea de proyecto (una línea con número, horas, minutos y nombre, separados por tabuladores)</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <location filename="../../punch/punch.cpp" line="35"/>
        <source>Punchin is off, so why increase?</source>
        <translation>El fichaje está apagado; ¿para qué aumentar?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="37"/>
        <source>Punchin is already off, so why off?</source>
        <translation>El fichaje ya está apagado; ¿para qué apagarlo?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="92"/>
        <source>Project button %1 has no project: vakto.dat holds only %2.</source>
        <translation>El botón de proyecto %1 no tiene proyecto: vakto.dat solo contiene %2.</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="128"/>
        <source>Select a project first; the name stays in the editor.</source>
        <translation>Seleccione primero un proyecto; el nombre se queda en el editor.</translation>
    </message>
</context>
<context>
    <name>SessionDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="233"/>
        <source>&amp;Start:</source>
        <translation>&amp;Inicio:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="234"/>
        <source>&amp;End:</source>
        <translation>&amp;Fin:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="235"/>
        <source>&amp;Project:</source>
        <translation>&amp;Proyecto:</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <location filename="../../tray/systray.cpp" line="9"/>
        <source>Unable to add icon to system tray</source>
        <translation>No se puede añadir el icono a la bandeja del sistema</translation>
    </message>
    <message>
        <location filename="../../tray/systray.cpp" line="12"/>
        <source>Unable to change icon in system tray</source>
        <translation>No se puede cambiar el icono en la bandeja del sistema</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="144"/>
        <location filename="../../app/mainwindow.cpp" line="151"/>
        <source>Alarm ON</source>
        <translation>Alarma ACTIVADA</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="145"/>
        <source>Alarm OFF</source>
        <translation>Alarma DESACTIVADA</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="152"/>
        <source>Alarm &amp;ON</source>
        <translation>Alarma &amp;ACTIVADA</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="153"/>
        <source>Alarm O&amp;FF</source>
        <translation>Alarma &amp;DESACTIVADA</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="155"/>
        <source>&amp;Show Vakto</source>
        <translation>&amp;Mostrar Vakto</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="156"/>
        <source>Work &amp;log</source>
        <translation>Registro de &amp;trabajo</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="157"/>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="159"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>WorkChart</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="128"/>
        <source>Hours by day, stacked by project</source>
        <translation>Horas por día, apiladas por proyecto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="142"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="145"/>
        <source>%1: nothing</source>
        <translation>%1: nada</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="146"/>
        <source>%1: %2 in all (%3)</source>
        <translation>%1: %2 en total (%3)</translation>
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
        <translation>%1 campos en lugar de 5 (inicio, fin, minutos, proyecto, nombre)</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="96"/>
        <source>the start &quot;%1&quot; is not a time like 2026-12-14T09:00:31+01:00</source>
        <translation>el inicio «%1» no es una hora como 2026-12-14T09:00:31+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="101"/>
        <source>the end &quot;%1&quot; is not a time like 2026-12-14T10:15:00+01:00</source>
        <translation>el fin «%1» no es una hora como 2026-12-14T10:15:00+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="106"/>
        <source>the session ends before it starts</source>
        <translation>la sesión termina antes de empezar</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="110"/>
        <source>the minutes &quot;%1&quot; are not a whole number from 0 to %2</source>
        <translation>los minutos «%1» no son un número entero del 0 al %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="116"/>
        <source>the project &quot;%1&quot; is not a number from 1 to 12</source>
        <translation>el proyecto «%1» no es un número del 1 al 12</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="156"/>
        <location filename="../../punch/worklog.cpp" line="498"/>
        <source>The work log could not be read at start-up, so it cannot be changed now.</source>
        <translation>El registro de trabajo no se pudo leer al iniciar, así que ahora no se puede cambiar.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="159"/>
        <source>Choose a project from 1 to %1.</source>
        <translation>Elija un proyecto del 1 al %1.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="161"/>
        <source>The session must end after it starts.</source>
        <translation>La sesión debe terminar después de empezar.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="163"/>
        <source>A session cannot be that long.</source>
        <translation>Una sesión no puede ser tan larga.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="254"/>
        <location filename="../../punch/worklog.cpp" line="261"/>
        <source>line 1: the header is not &quot;start, end, minutes, project, name&quot; separated by TABs</source>
        <translation>línea 1: la cabecera no es «start, end, minutes, project, name» separados por tabuladores</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="286"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="364"/>
        <source>%1: the work log cannot be read: %2. Vakto leaves it as it is and logs no sessions until it is started again; the project totals are kept as always.</source>
        <translation>%1: no se puede leer el registro de trabajo: %2. Vakto lo deja como está y no registra sesiones hasta que se inicie de nuevo; los totales de los proyectos se llevan como siempre.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="372"/>
        <source>%1: %2. Vakto leaves the work log as it is and logs no sessions until the file is mended and Vakto started again; the project totals are kept as always.</source>
        <translation>%1: %2. Vakto deja el registro de trabajo como está y no registra sesiones hasta que se repare el archivo y se inicie Vakto de nuevo; los totales de los proyectos se llevan como siempre.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="450"/>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="468"/>
        <location filename="../../punch/worklog.cpp" line="501"/>
        <source>That session is no longer in the log.</source>
        <translation>Esa sesión ya no está en el registro.</translation>
    </message>
</context>
</TS>
