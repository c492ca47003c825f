<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour tens up</source>
        <translation>Tientallen van het uur omhoog</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour up</source>
        <translation>Uur omhoog</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="25"/>
        <source>Minute tens up</source>
        <translation>Tientallen van de minuut omhoog</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="26"/>
        <source>Minute up</source>
        <translation>Minuut omhoog</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="30"/>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/access.cpp" line="31"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="34"/>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/access.cpp" line="35"/>
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="60"/>
        <source>No countdown</source>
        <translation>Geen aftelling</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="61"/>
        <source>Countdown %1</source>
        <translation>Aftellen %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="66"/>
        <source>Project %1: no project</source>
        <translation>Project %1: geen project</translation>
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
        <translation>Project %1, %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="72"/>
        <source>Project %1: %2, %3</source>
        <translation>Project %1: %2, %3</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="76"/>
        <source>Announcer off</source>
        <translation>Intervalaankondiging uit</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="77"/>
        <source>Announcer every %1</source>
        <translation>Aankondiging elke %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="131"/>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="132"/>
        <source>Maker&apos;s web page</source>
        <translation>Website van de maker</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="133"/>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="134"/>
        <source>Hide to tray</source>
        <translation>Verbergen in het systeemvak</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="137"/>
        <source>No time</source>
        <translation>Geen tijd</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="141"/>
        <location filename="../../app/frmvakto.cpp" line="101"/>
        <source>Project name</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="142"/>
        <source>Confirm name</source>
        <translation>Naam bevestigen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="145"/>
        <location filename="../../app/access.cpp" line="211"/>
        <source>Punch clock off</source>
        <translation>Prikklok uit</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="146"/>
        <source>Punch clock on, %1</source>
        <translation>Prikklok aan, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="149"/>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="153"/>
        <source>Dial timer %1</source>
        <translation>Timer op de wijzerplaat %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="156"/>
        <source>Alarm time not set</source>
        <translation>Wektijd niet ingesteld</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="157"/>
        <source>Alarm time %1</source>
        <translation>Wektijd %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="165"/>
        <source>Current time</source>
        <translation>Huidige tijd</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="166"/>
        <source>Rename the project</source>
        <translation>Het project hernoemen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="168"/>
        <source>Setting: arrows step the digits, Return arms, Escape leaves</source>
        <translation>Instellen: pijltjestoetsen wijzigen de cijfers, Enter zet de wekker, Escape stopt</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="170"/>
        <source>Set the alarm time</source>
        <translation>Wektijd instellen</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="184"/>
        <source>alarm on, %1</source>
        <translation>wekker aan, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="185"/>
        <location filename="../../app/access.cpp" line="265"/>
        <source>alarm off</source>
        <translation>wekker uit</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="188"/>
        <source>Timer %1, alarm %2</source>
        <translation>Timer %1, wekker %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="189"/>
        <source>Timer %1, alarm off</source>
        <translation>Timer %1, wekker uit</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="200"/>
        <source>Setting the alarm, %1</source>
        <translation>Wekker instellen, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="202"/>
        <source>Setting left, %1</source>
        <translation>Instellen verlaten, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="209"/>
        <source>Punch clock on, project %1</source>
        <translation>Prikklok aan, project %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="210"/>
        <source>Punch clock on</source>
        <translation>Prikklok aan</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="212"/>
        <source>Punch clock off, %1 added to project %2</source>
        <translation>Prikklok uit, %1 bij project %2 opgeteld</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="215"/>
        <source>Punch clock off, %1 added</source>
        <translation>Prikklok uit, %1 opgeteld</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="248"/>
        <source>alarm %1</source>
        <translation>wekker %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="255"/>
        <source>alarm %1 in %2</source>
        <translation>wekker %1 over %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="269"/>
        <source>punch clock on project %1</source>
        <translation>prikklok aan voor project %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="270"/>
        <source>punch clock on</source>
        <translation>prikklok aan</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="272"/>
        <source>project %1 selected</source>
        <translation>project %1 gekozen</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="76"/>
        <source>Rename cancelled</source>
        <translation>Hernoemen geannuleerd</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="92"/>
        <source>Name kept: %1</source>
        <translation>Naam behouden: %1</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="62"/>
        <location filename="../../alarm/alarmstate.cpp" line="121"/>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="64"/>
        <source>Alarm %1</source>
        <translation>Wekker %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="68"/>
        <source>Interval announcer</source>
        <translation>Intervalaankondiging</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="69"/>
        <source>Timer or alarm</source>
        <translation>Timer of wekker</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="117"/>
        <source>Timer of 1 minute</source>
        <translation>Timer van 1 minuut</translation>
    </message>
    <message numerus="yes">
        <location filename="../../alarm/alarmstate.cpp" line="119"/>
        <source>Timer of %n minutes</source>
        <translation>
            <numerusform>Timer van %n minuut</numerusform>
            <numerusform>Timer van %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="124"/>
        <source>Due at %1, rang at %2</source>
        <translation>Gepland om %1, ging af om %2</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="125"/>
        <source>Rang at %1</source>
        <translation>Ging af om %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="144"/>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="260"/>
        <source>Export the work log</source>
        <translation>Werklogboek exporteren</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="270"/>
        <source>One row per session</source>
        <translation>Eén rij per sessie</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="271"/>
        <source>Totals per project</source>
        <translation>Totalen per project</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="272"/>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="273"/>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="274"/>
        <source>&amp;Rows:</source>
        <translation>&amp;Rijen:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="276"/>
        <source>&amp;Save as…</source>
        <translation>Op&amp;slaan als…</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="13"/>
        <source>About Vakto</source>
        <translation>Over Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="25"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Analoge klok, timer, wekker, intervalaankondiging, prikklok.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="49"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Versie %1 · GNU GPL 3 of later</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="54"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>Vakto is vrije software: u mag het verder verspreiden en/of aanpassen onder de voorwaarden van de GNU General Public License, versie 3 of een latere versie.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="57"/>
        <source>Done</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>FrmAlarm</name>
    <message>
        <location filename="../../alarm/frmalarm.cpp" line="31"/>
        <location filename="../../alarm/frmalarm.cpp" line="42"/>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
</context>
<context>
    <name>FrmWorkLog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="296"/>
        <source>Vakto work log</source>
        <translation>Vakto-werklogboek</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="306"/>
        <source>◀ &amp;Previous</source>
        <translation>◀ &amp;Vorige</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="310"/>
        <source>&amp;Next ▶</source>
        <translation>V&amp;olgende ▶</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="311"/>
        <source>&amp;Today</source>
        <translation>Van&amp;daag</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="312"/>
        <source>&amp;Week</source>
        <translation>&amp;Week</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="313"/>
        <source>&amp;Month</source>
        <translation>&amp;Maand</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="328"/>
        <source>Hours by project and day</source>
        <translation>Uren per project en dag</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="354"/>
        <source>&amp;Add…</source>
        <translation>&amp;Toevoegen…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="355"/>
        <source>&amp;Edit…</source>
        <translation>&amp;Bewerken…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="356"/>
        <source>&amp;Delete</source>
        <translation>Verw&amp;ijderen</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="357"/>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporteren…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="358"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="439"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The month before</source>
        <translation>De vorige maand</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The week before</source>
        <translation>De vorige week</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The month after</source>
        <translation>De volgende maand</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The week after</source>
        <translation>De volgende week</translation>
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
        <translation>Totaal</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="502"/>
        <source>&amp;Sessions of %1</source>
        <translation>Sessi&amp;es van %1</translation>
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
        <translation>Een sessie toevoegen</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="561"/>
        <source>Correct the session</source>
        <translation>De sessie corrigeren</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="570"/>
        <source>Delete the session of %1 from %2 to %3? Its %4 minutes are taken off the project&apos;s total.</source>
        <translation>De sessie van %1 van %2 tot %3 verwijderen? De %4 minuten ervan gaan van het totaal van het project af.</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="587"/>
        <source>Export the work log</source>
        <translation>Werklogboek exporteren</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="588"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="596"/>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <location filename="../../punch/ledger.cpp" line="34"/>
        <source>%1: the supplied project file cannot be opened: %2</source>
        <translation>%1: het opgegeven projectbestand kan niet worden geopend: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="48"/>
        <source>%1: the project file cannot be created: %2</source>
        <translation>%1: het projectbestand kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="70"/>
        <source>%1: the project file does not exist</source>
        <translation>%1: het projectbestand bestaat niet</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="74"/>
        <source>%1: the project file cannot be opened: %2</source>
        <translation>%1: het projectbestand kan niet worden geopend: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="83"/>
        <source>%1: the project file cannot be read: %2</source>
        <translation>%1: het projectbestand kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="99"/>
        <source>the project name on line %1 holds</source>
        <translation>de projectnaam op regel %1 bevat</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="100"/>
        <source>the project names on lines %1 and %2 hold</source>
        <translation>de projectnamen op de regels %1 en %2 bevatten</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="102"/>
        <source>%1: %2 control characters (such as NUL), which no name may hold. Vakto shows each as a space and writes it so at the next save.</source>
        <translation>%1: %2 stuurtekens (zoals NUL), die geen naam mag bevatten. Vakto toont elk als een spatie en schrijft het zo bij de volgende keer opslaan.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="119"/>
        <source>The file does not hold the latest change yet.</source>
        <translation>Het bestand bevat de laatste wijziging nog niet.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="120"/>
        <source>1 punched minute is not on disk yet.</source>
        <translation>1 geklokte minuut staat nog niet op schijf.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../punch/ledger.cpp" line="121"/>
        <source>%n punched minutes are not on disk yet.</source>
        <translation>
            <numerusform>%n geklokte minuut staat nog niet op schijf.</numerusform>
            <numerusform>%n geklokte minuten staan nog niet op schijf.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="156"/>
        <source>%1: the project file cannot be written: %2. Vakto keeps the projects and tries again every minute. %3</source>
        <translation>%1: het projectbestand kan niet worden geschreven: %2. Vakto houdt de projecten bij zich en probeert het elke minuut opnieuw. %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="212"/>
        <source>%1: the project file cannot be written: %2. %3</source>
        <translation>%1: het projectbestand kan niet worden geschreven: %2. %3</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="96"/>
        <source>it was changed by another program and that version cannot be kept as %1: %2</source>
        <translation>het is door een ander programma gewijzigd en die versie kan niet als %1 worden bewaard: %2</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="115"/>
        <source>%1 was changed by another program while Vakto ran. That version is kept as %2; %1 holds Vakto&apos;s projects again. Vakto keeps the %3 newest of these copies and deletes older ones.</source>
        <translation>%1 is door een ander programma gewijzigd terwijl Vakto draaide. Die versie is bewaard als %2; %1 bevat weer de projecten van Vakto. Vakto bewaart de %3 nieuwste van deze kopieën en verwijdert oudere.</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="52"/>
        <source>only %1 of %2 bytes could be written (%3)</source>
        <translation>slechts %1 van %2 bytes konden worden geschreven (%3)</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="95"/>
        <source>the folder %1 cannot be made: %2</source>
        <translation>de map %1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="19"/>
        <source>number</source>
        <translation>nummer</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="19"/>
        <source>hours</source>
        <translation>uren</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="20"/>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="62"/>
        <source>is not a number</source>
        <translation>is geen getal</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="71"/>
        <location filename="../../punch/ledgerformat.cpp" line="83"/>
        <source>is outside -32768 to 32767</source>
        <translation>ligt buiten -32768 tot en met 32767</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="183"/>
        <source>the file is UTF-16 text (%1); Vakto reads UTF-8 or Windows-1252: save the file in one of those encodings</source>
        <translation>het bestand is UTF-16-tekst (%1); Vakto leest UTF-8 of Windows-1252: sla het bestand op in een van die coderingen</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="205"/>
        <source>fewer than four fields (%1 found)</source>
        <translation>minder dan vier velden (%1 gevonden)</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="215"/>
        <source>the %1 field &quot;%2&quot; %3</source>
        <translation>het veld %1 ("%2") %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="235"/>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="244"/>
        <source>no project line (a line of number, hours, minutes and name, separated by TABs)</source>
        <translation>geen projectregel (een regel met nummer, uren, minuten en naam, gescheiden door tabs)</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <location filename="../../punch/punch.cpp" line="35"/>
        <source>Punchin is off, so why increase?</source>
        <translation>Inklokken staat uit, waarom dan verhogen?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="37"/>
        <source>Punchin is already off, so why off?</source>
        <translation>Inklokken staat al uit, waarom dan uitzetten?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="92"/>
        <source>Project button %1 has no project: vakto.dat holds only %2.</source>
        <translation>Projectknop %1 heeft geen project: vakto.dat bevat er maar %2.</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="128"/>
        <source>Select a project first; the name stays in the editor.</source>
        <translation>Kies eerst een project; de naam blijft in het invoerveld staan.</translation>
    </message>
</context>
<context>
    <name>SessionDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="233"/>
        <source>&amp;Start:</source>
        <translation>&amp;Begin:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="234"/>
        <source>&amp;End:</source>
        <translation>&amp;Einde:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="235"/>
        <source>&amp;Project:</source>
        <translation>&amp;Project:</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <location filename="../../tray/systray.cpp" line="9"/>
        <source>Unable to add icon to system tray</source>
        <translation>Kan het pictogram niet aan het systeemvak toevoegen</translation>
    </message>
    <message>
        <location filename="../../tray/systray.cpp" line="12"/>
        <source>Unable to change icon in system tray</source>
        <translation>Kan het pictogram in het systeemvak niet wijzigen</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="144"/>
        <location filename="../../app/mainwindow.cpp" line="151"/>
        <source>Alarm ON</source>
        <translation>Wekker AAN</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="145"/>
        <source>Alarm OFF</source>
        <translation>Wekker UIT</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="152"/>
        <source>Alarm &amp;ON</source>
        <translation>Wekker &amp;AAN</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="153"/>
        <source>Alarm O&amp;FF</source>
        <translation>Wekker &amp;UIT</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="155"/>
        <source>&amp;Show Vakto</source>
        <translation>Vakto &amp;tonen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="156"/>
        <source>Work &amp;log</source>
        <translation>Werk&amp;logboek</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="157"/>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="159"/>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
</context>
<context>
    <name>WorkChart</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="128"/>
        <source>Hours by day, stacked by project</source>
        <translation>Uren per dag, gestapeld per project</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="142"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="145"/>
        <source>%1: nothing</source>
        <translation>%1: niets</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="146"/>
        <source>%1: %2 in all (%3)</source>
        <translation>%1: %2 in totaal (%3)</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="180"/>
        <location filename="../../punch/frmworklog.cpp" line="192"/>
        <source>%1h</source>
        <translation>%1 u</translation>
    </message>
</context>
<context>
    <name>WorkLog</name>
    <message>
        <location filename="../../punch/worklog.cpp" line="91"/>
        <source>%1 fields instead of 5 (start, end, minutes, project, name)</source>
        <translation>%1 velden in plaats van 5 (begin, einde, minuten, project, naam)</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="96"/>
        <source>the start &quot;%1&quot; is not a time like 2026-12-14T09:00:31+01:00</source>
        <translation>het begin "%1" is geen tijd zoals 2026-12-14T09:00:31+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="101"/>
        <source>the end &quot;%1&quot; is not a time like 2026-12-14T10:15:00+01:00</source>
        <translation>het einde "%1" is geen tijd zoals 2026-12-14T10:15:00+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="106"/>
        <source>the session ends before it starts</source>
        <translation>de sessie eindigt voordat ze begint</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="110"/>
        <source>the minutes &quot;%1&quot; are not a whole number from 0 to %2</source>
        <translation>de minuten "%1" zijn geen geheel getal van 0 tot en met %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="116"/>
        <source>the project &quot;%1&quot; is not a number from 1 to 12</source>
        <translation>het project "%1" is geen getal van 1 tot en met 12</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="156"/>
        <location filename="../../punch/worklog.cpp" line="498"/>
        <source>The work log could not be read at start-up, so it cannot be changed now.</source>
        <translation>Het werklogboek kon bij het starten niet worden gelezen en kan nu dus niet worden gewijzigd.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="159"/>
        <source>Choose a project from 1 to %1.</source>
        <translation>Kies een project van 1 tot en met %1.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="161"/>
        <source>The session must end after it starts.</source>
        <translation>De sessie moet eindigen nadat ze begint.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="163"/>
        <source>A session cannot be that long.</source>
        <translation>Zo lang kan een sessie niet zijn.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="254"/>
        <location filename="../../punch/worklog.cpp" line="261"/>
        <source>line 1: the header is not &quot;start, end, minutes, project, name&quot; separated by TABs</source>
        <translation>regel 1: de kopregel is niet "start, end, minutes, project, name", gescheiden door tabs</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="286"/>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="364"/>
        <source>%1: the work log cannot be read: %2. Vakto leaves it as it is and logs no sessions until it is started again; the project totals are kept as always.</source>
        <translation>%1: het werklogboek kan niet worden gelezen: %2. Vakto laat het zoals het is en legt geen sessies vast tot het opnieuw wordt gestart; de projecttotalen worden zoals altijd bijgehouden.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="372"/>
        <source>%1: %2. Vakto leaves the work log as it is and logs no sessions until the file is mended and Vakto started again; the project totals are kept as always.</source>
        <translation>%1: %2. Vakto laat het werklogboek zoals het is en legt geen sessies vast tot het bestand is hersteld en Vakto opnieuw is gestart; de projecttotalen worden zoals altijd bijgehouden.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="450"/>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="468"/>
        <location filename="../../punch/worklog.cpp" line="501"/>
        <source>That session is no longer in the log.</source>
        <translation>Die sessie staat niet meer in het logboek.</translation>
    </message>
</context>
</TS>
