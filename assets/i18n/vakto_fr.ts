<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour tens up</source>
        <translation>Augmenter les dizaines d’heures</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour up</source>
        <translation>Augmenter l’heure</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="25"/>
        <source>Minute tens up</source>
        <translation>Augmenter les dizaines de minutes</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="26"/>
        <source>Minute up</source>
        <translation>Augmenter la minute</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="30"/>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/access.cpp" line="31"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="34"/>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/access.cpp" line="35"/>
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="60"/>
        <source>No countdown</source>
        <translation>Pas de compte à rebours</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="61"/>
        <source>Countdown %1</source>
        <translation>Compte à rebours %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="66"/>
        <source>Project %1: no project</source>
        <translation>Projet %1 : aucun projet</translation>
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
        <translation>Projet %1, %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="72"/>
        <source>Project %1: %2, %3</source>
        <translation>Projet %1 : %2, %3</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="76"/>
        <source>Announcer off</source>
        <translation>Annonce des intervalles désactivée</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="77"/>
        <source>Announcer every %1</source>
        <translation>Annonce des intervalles : %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="131"/>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="132"/>
        <source>Maker&apos;s web page</source>
        <translation>Page web de l’auteur</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="133"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="134"/>
        <source>Hide to tray</source>
        <translation>Masquer dans la zone de notification</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="137"/>
        <source>No time</source>
        <translation>Pas d’heure</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="141"/>
        <location filename="../../app/frmvakto.cpp" line="101"/>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="142"/>
        <source>Confirm name</source>
        <translation>Confirmer le nom</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="145"/>
        <location filename="../../app/access.cpp" line="211"/>
        <source>Punch clock off</source>
        <translation>Pointeuse arrêtée</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="146"/>
        <source>Punch clock on, %1</source>
        <translation>Pointeuse en marche, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="149"/>
        <source>Timer %1</source>
        <translation>Minuteur %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="153"/>
        <source>Dial timer %1</source>
        <translation>Minuteur du cadran %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="156"/>
        <source>Alarm time not set</source>
        <translation>Heure d’alarme non réglée</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="157"/>
        <source>Alarm time %1</source>
        <translation>Heure d’alarme %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="165"/>
        <source>Current time</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="166"/>
        <source>Rename the project</source>
        <translation>Renommer le projet</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="168"/>
        <source>Setting: arrows step the digits, Return arms, Escape leaves</source>
        <translation>Réglage : les flèches changent les chiffres, Entrée active, Échap quitte</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="170"/>
        <source>Set the alarm time</source>
        <translation>Régler l’heure d’alarme</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="184"/>
        <source>alarm on, %1</source>
        <translation>alarme activée, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="185"/>
        <location filename="../../app/access.cpp" line="265"/>
        <source>alarm off</source>
        <translation>alarme désactivée</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="188"/>
        <source>Timer %1, alarm %2</source>
        <translation>Minuteur %1, alarme %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="189"/>
        <source>Timer %1, alarm off</source>
        <translation>Minuteur %1, alarme désactivée</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="200"/>
        <source>Setting the alarm, %1</source>
        <translation>Réglage de l’alarme, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="202"/>
        <source>Setting left, %1</source>
        <translation>Réglage quitté, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="209"/>
        <source>Punch clock on, project %1</source>
        <translation>Pointeuse en marche, projet %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="210"/>
        <source>Punch clock on</source>
        <translation>Pointeuse en marche</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="212"/>
        <source>Punch clock off, %1 added to project %2</source>
        <translation>Pointeuse arrêtée, %1 de plus pour le projet %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="215"/>
        <source>Punch clock off, %1 added</source>
        <translation>Pointeuse arrêtée, %1 de plus</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="248"/>
        <source>alarm %1</source>
        <translation>alarme %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="255"/>
        <source>alarm %1 in %2</source>
        <translation>alarme %1 dans %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="269"/>
        <source>punch clock on project %1</source>
        <translation>pointeuse en marche sur le projet %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="270"/>
        <source>punch clock on</source>
        <translation>pointeuse en marche</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="272"/>
        <source>project %1 selected</source>
        <translation>projet %1 sélectionné</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="76"/>
        <source>Rename cancelled</source>
        <translation>Renommage annulé</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="92"/>
        <source>Name kept: %1</source>
        <translation>Nom conservé : %1</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="62"/>
        <location filename="../../alarm/alarmstate.cpp" line="121"/>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="64"/>
        <source>Alarm %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="68"/>
        <source>Interval announcer</source>
        <translation>Annonce des intervalles</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="69"/>
        <source>Timer or alarm</source>
        <translation>Minuteur ou alarme</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="117"/>
        <source>Timer of 1 minute</source>
        <translation>Minuteur de 1 minute</translation>
    </message>
    <message numerus="yes">
        <location filename="../../alarm/alarmstate.cpp" line="119"/>
        <source>Timer of %n minutes</source>
        <translation>
            <numerusform>Minuteur de %n minute</numerusform>
            <numerusform>Minuteur de %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="124"/>
        <source>Due at %1, rang at %2</source>
        <translation>Prévue à %1, a sonné à %2</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="125"/>
        <source>Rang at %1</source>
        <translation>A sonné à %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="144"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="260"/>
        <source>Export the work log</source>
        <translation>Exporter le journal de travail</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="270"/>
        <source>One row per session</source>
        <translation>Une ligne par session</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="271"/>
        <source>Totals per project</source>
        <translation>Totaux par projet</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="272"/>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="273"/>
        <source>&amp;To:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="274"/>
        <source>&amp;Rows:</source>
        <translation>&amp;Lignes :</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="276"/>
        <source>&amp;Save as…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="13"/>
        <source>About Vakto</source>
        <translation>À propos de Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="25"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Horloge analogique, minuteur, alarme, annonce des intervalles, pointeuse.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="49"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Version %1 · GNU GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="54"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>Vakto est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU General Public License, version 3 ou toute version ultérieure.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="57"/>
        <source>Done</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FrmAlarm</name>
    <message>
        <location filename="../../alarm/frmalarm.cpp" line="31"/>
        <location filename="../../alarm/frmalarm.cpp" line="42"/>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>FrmWorkLog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="296"/>
        <source>Vakto work log</source>
        <translation>Journal de travail de Vakto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="306"/>
        <source>◀ &amp;Previous</source>
        <translation>◀ &amp;Précédent</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="310"/>
        <source>&amp;Next ▶</source>
        <translation>&amp;Suivant ▶</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="311"/>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd’hui</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="312"/>
        <source>&amp;Week</source>
        <translation>S&amp;emaine</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="313"/>
        <source>&amp;Month</source>
        <translation>&amp;Mois</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="328"/>
        <source>Hours by project and day</source>
        <translation>Heures par projet et par jour</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="354"/>
        <source>&amp;Add…</source>
        <translation>A&amp;jouter…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="355"/>
        <source>&amp;Edit…</source>
        <translation>Mo&amp;difier…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="356"/>
        <source>&amp;Delete</source>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="357"/>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="358"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="439"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The month before</source>
        <translation>Le mois précédent</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The week before</source>
        <translation>La semaine précédente</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The month after</source>
        <translation>Le mois suivant</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The week after</source>
        <translation>La semaine suivante</translation>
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
        <translation>Sessio&amp;ns du %1</translation>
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
        <translation>Ajouter une session</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="561"/>
        <source>Correct the session</source>
        <translation>Corriger la session</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="570"/>
        <source>Delete the session of %1 from %2 to %3? Its %4 minutes are taken off the project&apos;s total.</source>
        <translation>Supprimer la session de %1 du %2 à %3 ? Ses %4 minutes sont retirées du total du projet.</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="587"/>
        <source>Export the work log</source>
        <translation>Exporter le journal de travail</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="588"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="596"/>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <location filename="../../punch/ledger.cpp" line="34"/>
        <source>%1: the supplied project file cannot be opened: %2</source>
        <translation>%1 : impossible d’ouvrir le fichier de projets indiqué : %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="48"/>
        <source>%1: the project file cannot be created: %2</source>
        <translation>%1 : impossible de créer le fichier de projets : %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="70"/>
        <source>%1: the project file does not exist</source>
        <translation>%1 : le fichier de projets n’existe pas</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="74"/>
        <source>%1: the project file cannot be opened: %2</source>
        <translation>%1 : impossible d’ouvrir le fichier de projets : %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="83"/>
        <source>%1: the project file cannot be read: %2</source>
        <translation>%1 : impossible de lire le fichier de projets : %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="99"/>
        <source>the project name on line %1 holds</source>
        <translation>le nom de projet de la ligne %1 contient</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="100"/>
        <source>the project names on lines %1 and %2 hold</source>
        <translation>les noms de projet des lignes %1 et %2 contiennent</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="102"/>
        <source>%1: %2 control characters (such as NUL), which no name may hold. Vakto shows each as a space and writes it so at the next save.</source>
        <translation>%1 : %2 des caractères de contrôle (comme NUL), qu’aucun nom ne peut contenir. Vakto affiche chacun comme une espace et l’écrit ainsi au prochain enregistrement.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="119"/>
        <source>The file does not hold the latest change yet.</source>
        <translation>Le fichier ne contient pas encore la dernière modification.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="120"/>
        <source>1 punched minute is not on disk yet.</source>
        <translation>1 minute pointée n’est pas encore sur le disque.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../punch/ledger.cpp" line="121"/>
        <source>%n punched minutes are not on disk yet.</source>
        <translation>
            <numerusform>%n minute pointée n’est pas encore sur le disque.</numerusform>
            <numerusform>%n minutes pointées ne sont pas encore sur le disque.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="156"/>
        <source>%1: the project file cannot be written: %2. Vakto keeps the projects and tries again every minute. %3</source>
        <translation>%1 : impossible d’écrire le fichier de projets : %2. Vakto garde les projets et réessaie chaque minute. %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="212"/>
        <source>%1: the project file cannot be written: %2. %3</source>
        <translation>%1 : impossible d’écrire le fichier de projets : %2. %3</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="96"/>
        <source>it was changed by another program and that version cannot be kept as %1: %2</source>
        <translation>il a été modifié par un autre programme et cette version ne peut pas être conservée sous %1 : %2</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="115"/>
        <source>%1 was changed by another program while Vakto ran. That version is kept as %2; %1 holds Vakto&apos;s projects again. Vakto keeps the %3 newest of these copies and deletes older ones.</source>
        <translation>%1 a été modifié par un autre programme pendant que Vakto tournait. Cette version est conservée sous %2 ; %1 contient de nouveau les projets de Vakto. Vakto garde les %3 copies les plus récentes et supprime les plus anciennes.</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="52"/>
        <source>only %1 of %2 bytes could be written (%3)</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits (%3)</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="95"/>
        <source>the folder %1 cannot be made: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="19"/>
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="19"/>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="20"/>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="62"/>
        <source>is not a number</source>
        <translation>n’est pas un nombre</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="71"/>
        <location filename="../../punch/ledgerformat.cpp" line="83"/>
        <source>is outside -32768 to 32767</source>
        <translation>est hors de l’intervalle de -32768 à 32767</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="183"/>
        <source>the file is UTF-16 text (%1); Vakto reads UTF-8 or Windows-1252: save the file in one of those encodings</source>
        <translation>le fichier est du texte UTF-16 (%1) ; Vakto lit l’UTF-8 ou le Windows-1252 : enregistrez le fichier dans l’un de ces encodages</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="205"/>
        <source>fewer than four fields (%1 found)</source>
        <translation>moins de quatre champs (%1 trouvés)</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="215"/>
        <source>the %1 field &quot;%2&quot; %3</source>
        <translation>le champ %1 (« %2 ») %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="235"/>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="244"/>
        <source>no project line (a line of number, hours, minutes and name, separated by TABs)</source>
        <translation>aucune ligne de projet (une ligne avec numéro, heures, minutes et nom, séparés par des tabulations)</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <location filename="../../punch/punch.cpp" line="35"/>
        <source>Punchin is off, so why increase?</source>
        <translation>Le pointage est arrêté : pourquoi augmenter ?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="37"/>
        <source>Punchin is already off, so why off?</source>
        <translation>Le pointage est déjà arrêté : pourquoi l’arrêter ?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="92"/>
        <source>Project button %1 has no project: vakto.dat holds only %2.</source>
        <translation>Le bouton de projet %1 n’a pas de projet : vakto.dat n’en contient que %2.</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="128"/>
        <source>Select a project first; the name stays in the editor.</source>
        <translation>Choisissez d’abord un projet ; le nom reste dans la zone de saisie.</translation>
    </message>
</context>
<context>
    <name>SessionDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="233"/>
        <source>&amp;Start:</source>
        <translation>&amp;Début :</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="234"/>
        <source>&amp;End:</source>
        <translation>&amp;Fin :</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="235"/>
        <source>&amp;Project:</source>
        <translation>&amp;Projet :</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <location filename="../../tray/systray.cpp" line="9"/>
        <source>Unable to add icon to system tray</source>
        <translation>Impossible d’ajouter l’icône à la zone de notification</translation>
    </message>
    <message>
        <location filename="../../tray/systray.cpp" line="12"/>
        <source>Unable to change icon in system tray</source>
        <translation>Impossible de modifier l’icône dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="144"/>
        <location filename="../../app/mainwindow.cpp" line="151"/>
        <source>Alarm ON</source>
        <translation>Alarme ACTIVÉE</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="145"/>
        <source>Alarm OFF</source>
        <translation>Alarme DÉSACTIVÉE</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="152"/>
        <source>Alarm &amp;ON</source>
        <translation>Alarme &amp;ACTIVÉE</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="153"/>
        <source>Alarm O&amp;FF</source>
        <translation>Alarme &amp;DÉSACTIVÉE</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="155"/>
        <source>&amp;Show Vakto</source>
        <translation>Afficher &amp;Vakto</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="156"/>
        <source>Work &amp;log</source>
        <translation>&amp;Journal de travail</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="157"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="159"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>WorkChart</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="128"/>
        <source>Hours by day, stacked by project</source>
        <translation>Heures par jour, empilées par projet</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="142"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="145"/>
        <source>%1: nothing</source>
        <translation>%1 : rien</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="146"/>
        <source>%1: %2 in all (%3)</source>
        <translation>%1 : %2 au total (%3)</translation>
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
        <translation>%1 champs au lieu de 5 (début, fin, minutes, projet, nom)</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="96"/>
        <source>the start &quot;%1&quot; is not a time like 2026-12-14T09:00:31+01:00</source>
        <translation>le début « %1 » n’est pas une heure comme 2026-12-14T09:00:31+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="101"/>
        <source>the end &quot;%1&quot; is not a time like 2026-12-14T10:15:00+01:00</source>
        <translation>la fin « %1 » n’est pas une heure comme 2026-12-14T10:15:00+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="106"/>
        <source>the session ends before it starts</source>
        <translation>la session se termine avant de commencer</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="110"/>
        <source>the minutes &quot;%1&quot; are not a whole number from 0 to %2</source>
        <translation>les minutes « %1 » ne sont pas un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="116"/>
        <source>the project &quot;%1&quot; is not a number from 1 to 12</source>
        <translation>le projet « %1 » n’est pas un nombre de 1 à 12</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="156"/>
        <location filename="../../punch/worklog.cpp" line="498"/>
        <source>The work log could not be read at start-up, so it cannot be changed now.</source>
        <translation>Le journal de travail n’a pas pu être lu au démarrage, il ne peut donc pas être modifié maintenant.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="159"/>
        <source>Choose a project from 1 to %1.</source>
        <translation>Choisissez un projet de 1 à %1.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="161"/>
        <source>The session must end after it starts.</source>
        <translation>La session doit se terminer après son début.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="163"/>
        <source>A session cannot be that long.</source>
        <translation>Une session ne peut pas être aussi longue.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="254"/>
        <location filename="../../punch/worklog.cpp" line="261"/>
        <source>line 1: the header is not &quot;start, end, minutes, project, name&quot; separated by TABs</source>
        <translation>ligne 1 : l’en-tête n’est pas « start, end, minutes, project, name » séparés par des tabulations</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="286"/>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="364"/>
        <source>%1: the work log cannot be read: %2. Vakto leaves it as it is and logs no sessions until it is started again; the project totals are kept as always.</source>
        <translation>%1 : impossible de lire le journal de travail : %2. Vakto le laisse tel quel et n’enregistre aucune session jusqu’à son prochain démarrage ; les totaux des projets sont tenus comme toujours.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="372"/>
        <source>%1: %2. Vakto leaves the work log as it is and logs no sessions until the file is mended and Vakto started again; the project totals are kept as always.</source>
        <translation>%1 : %2. Vakto laisse le journal de travail tel quel et n’enregistre aucune session tant que le fichier n’est pas réparé et Vakto redémarré ; les totaux des projets sont tenus comme toujours.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="450"/>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="468"/>
        <location filename="../../punch/worklog.cpp" line="501"/>
        <source>That session is no longer in the log.</source>
        <translation>Cette session n’est plus dans le journal.</translation>
    </message>
</context>
</TS>
