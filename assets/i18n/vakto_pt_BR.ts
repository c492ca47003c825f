<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour tens up</source>
        <translation>Aumentar as dezenas da hora</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="24"/>
        <source>Hour up</source>
        <translation>Aumentar a hora</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="25"/>
        <source>Minute tens up</source>
        <translation>Aumentar as dezenas do minuto</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="26"/>
        <source>Minute up</source>
        <translation>Aumentar o minuto</translation>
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
        <translation>Sem contagem regressiva</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="61"/>
        <source>Countdown %1</source>
        <translation>Contagem regressiva %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="66"/>
        <source>Project %1: no project</source>
        <translation>Projeto %1: sem projeto</translation>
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
        <translation>Projeto %1, %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="72"/>
        <source>Project %1: %2, %3</source>
        <translation>Projeto %1: %2, %3</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="76"/>
        <source>Announcer off</source>
        <translation>Aviso de intervalo desligado</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="77"/>
        <source>Announcer every %1</source>
        <translation>Aviso a cada %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="131"/>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="132"/>
        <source>Maker&apos;s web page</source>
        <translation>Página web do autor</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="133"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="134"/>
        <source>Hide to tray</source>
        <translation>Ocultar na bandeja</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="137"/>
        <source>No time</source>
        <translation>Sem hora</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="141"/>
        <location filename="../../app/frmvakto.cpp" line="101"/>
        <source>Project name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="142"/>
        <source>Confirm name</source>
        <translation>Confirmar o nome</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="145"/>
        <location filename="../../app/access.cpp" line="211"/>
        <source>Punch clock off</source>
        <translation>Relógio de ponto desligado</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="146"/>
        <source>Punch clock on, %1</source>
        <translation>Relógio de ponto ligado, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="149"/>
        <source>Timer %1</source>
        <translation>Temporizador %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="153"/>
        <source>Dial timer %1</source>
        <translation>Temporizador do mostrador %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="156"/>
        <source>Alarm time not set</source>
        <translation>Hora do alarme não definida</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="157"/>
        <source>Alarm time %1</source>
        <translation>Hora do alarme %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="165"/>
        <source>Current time</source>
        <translation>Hora atual</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="166"/>
        <source>Rename the project</source>
        <translation>Renomear o projeto</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="168"/>
        <source>Setting: arrows step the digits, Return arms, Escape leaves</source>
        <translation>Ajuste: as setas mudam os dígitos, Enter ativa, Esc sai</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="170"/>
        <source>Set the alarm time</source>
        <translation>Definir a hora do alarme</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="184"/>
        <source>alarm on, %1</source>
        <translation>alarme ligado, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="185"/>
        <location filename="../../app/access.cpp" line="265"/>
        <source>alarm off</source>
        <translation>alarme desligado</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="188"/>
        <source>Timer %1, alarm %2</source>
        <translation>Temporizador %1, alarme %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="189"/>
        <source>Timer %1, alarm off</source>
        <translation>Temporizador %1, alarme desligado</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="200"/>
        <source>Setting the alarm, %1</source>
        <translation>Ajustando o alarme, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="202"/>
        <source>Setting left, %1</source>
        <translation>Ajuste encerrado, %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="209"/>
        <source>Punch clock on, project %1</source>
        <translation>Relógio de ponto ligado, projeto %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="210"/>
        <source>Punch clock on</source>
        <translation>Relógio de ponto ligado</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="212"/>
        <source>Punch clock off, %1 added to project %2</source>
        <translation>Relógio de ponto desligado, %1 a mais no projeto %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="215"/>
        <source>Punch clock off, %1 added</source>
        <translation>Relógio de ponto desligado, %1 a mais</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="248"/>
        <source>alarm %1</source>
        <translation>alarme %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="255"/>
        <source>alarm %1 in %2</source>
        <translation>alarme %1 daqui a %2</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="269"/>
        <source>punch clock on project %1</source>
        <translation>relógio de ponto ligado no projeto %1</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="270"/>
        <source>punch clock on</source>
        <translation>relógio de ponto ligado</translation>
    </message>
    <message>
        <location filename="../../app/access.cpp" line="272"/>
        <source>project %1 selected</source>
        <translation>projeto %1 selecionado</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="76"/>
        <source>Rename cancelled</source>
        <translation>Renomeação cancelada</translation>
    </message>
    <message>
        <location filename="../../app/keyboard.cpp" line="92"/>
        <source>Name kept: %1</source>
        <translation>Nome mantido: %1</translation>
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
        <translation>Aviso de intervalo</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="69"/>
        <source>Timer or alarm</source>
        <translation>Temporizador ou alarme</translation>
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
        <translation>Prevista para %1, tocou às %2</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="125"/>
        <source>Rang at %1</source>
        <translation>Tocou às %1</translation>
    </message>
    <message>
        <location filename="../../alarm/alarmstate.cpp" line="144"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="260"/>
        <source>Export the work log</source>
        <translation>Exportar o registro de trabalho</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="270"/>
        <source>One row per session</source>
        <translation>Uma linha por sessão</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="271"/>
        <source>Totals per project</source>
        <translation>Totais por projeto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="272"/>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="273"/>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="274"/>
        <source>&amp;Rows:</source>
        <translation>&amp;Linhas:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="276"/>
        <source>&amp;Save as…</source>
        <translation>&amp;Salvar como…</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="13"/>
        <source>About Vakto</source>
        <translation>Sobre o Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="25"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Relógio analógico, temporizador, alarme, avisos de intervalo, relógio de ponto.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="49"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Versão %1 · GNU GPL 3 ou posterior</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="54"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>O Vakto é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da Licença Pública Geral GNU, versão 3 ou qualquer versão posterior.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="57"/>
        <source>Done</source>
        <translation>Fechar</translation>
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
        <translation>Registro de trabalho do Vakto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="306"/>
        <source>◀ &amp;Previous</source>
        <translation>◀ &amp;Anterior</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="310"/>
        <source>&amp;Next ▶</source>
        <translation>&amp;Próxima ▶</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="311"/>
        <source>&amp;Today</source>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="312"/>
        <source>&amp;Week</source>
        <translation>&amp;Semana</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="313"/>
        <source>&amp;Month</source>
        <translation>&amp;Mês</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="328"/>
        <source>Hours by project and day</source>
        <translation>Horas por projeto e dia</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="344"/>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="354"/>
        <source>&amp;Add…</source>
        <translation>A&amp;dicionar…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="355"/>
        <source>&amp;Edit…</source>
        <translation>Ed&amp;itar…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="356"/>
        <source>&amp;Delete</source>
        <translation>Exc&amp;luir</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="357"/>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="358"/>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="439"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The month before</source>
        <translation>O mês anterior</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="441"/>
        <source>The week before</source>
        <translation>A semana anterior</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The month after</source>
        <translation>O mês seguinte</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="442"/>
        <source>The week after</source>
        <translation>A semana seguinte</translation>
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
        <translation>S&amp;essões de %1</translation>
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
        <translation>Adicionar uma sessão</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="561"/>
        <source>Correct the session</source>
        <translation>Corrigir a sessão</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="570"/>
        <source>Delete the session of %1 from %2 to %3? Its %4 minutes are taken off the project&apos;s total.</source>
        <translation>Excluir a sessão de %1 de %2 até %3? Os %4 minutos dela são descontados do total do projeto.</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="587"/>
        <source>Export the work log</source>
        <translation>Exportar o registro de trabalho</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="588"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="596"/>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <location filename="../../punch/ledger.cpp" line="34"/>
        <source>%1: the supplied project file cannot be opened: %2</source>
        <translation>%1: não é possível abrir o arquivo de projetos indicado: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="48"/>
        <source>%1: the project file cannot be created: %2</source>
        <translation>%1: não é possível criar o arquivo de projetos: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="70"/>
        <source>%1: the project file does not exist</source>
        <translation>%1: o arquivo de projetos não existe</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="74"/>
        <source>%1: the project file cannot be opened: %2</source>
        <translation>%1: não é possível abrir o arquivo de projetos: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="83"/>
        <source>%1: the project file cannot be read: %2</source>
        <translation>%1: não é possível ler o arquivo de projetos: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="99"/>
        <source>the project name on line %1 holds</source>
        <translation>o nome de projeto da linha %1 contém</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="100"/>
        <source>the project names on lines %1 and %2 hold</source>
        <translation>os nomes de projeto das linhas %1 e %2 contêm</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="102"/>
        <source>%1: %2 control characters (such as NUL), which no name may hold. Vakto shows each as a space and writes it so at the next save.</source>
        <translation>%1: %2 caracteres de controle (como NUL), que nenhum nome pode conter. O Vakto mostra cada um como um espaço e o grava assim no próximo salvamento.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="119"/>
        <source>The file does not hold the latest change yet.</source>
        <translation>O arquivo ainda não contém a última alteração.</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="120"/>
        <source>1 punched minute is not on disk yet.</source>
        <translation>1 minuto registrado ainda não está no disco.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../punch/ledger.cpp" line="121"/>
        <source>%n punched minutes are not on disk yet.</source>
        <translation>
            <numerusform>%n minuto registrado ainda não está no disco.</numerusform>
            <numerusform>%n minutos registrados ainda não estão no disco.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="156"/>
        <source>%1: the project file cannot be written: %2. Vakto keeps the projects and tries again every minute. %3</source>
        <translation>%1: não é possível gravar o arquivo de projetos: %2. O Vakto mantém os projetos e tenta de novo a cada minuto. %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledger.cpp" line="212"/>
        <source>%1: the project file cannot be written: %2. %3</source>
        <translation>%1: não é possível gravar o arquivo de projetos: %2. %3</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="96"/>
        <source>it was changed by another program and that version cannot be kept as %1: %2</source>
        <translation>ele foi alterado por outro programa e essa versão não pode ser mantida como %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/otherversion.cpp" line="115"/>
        <source>%1 was changed by another program while Vakto ran. That version is kept as %2; %1 holds Vakto&apos;s projects again. Vakto keeps the %3 newest of these copies and deletes older ones.</source>
        <translation>%1 foi alterado por outro programa enquanto o Vakto estava em execução. Essa versão foi mantida como %2; %1 contém de novo os projetos do Vakto. O Vakto mantém as %3 cópias mais recentes e exclui as mais antigas.</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="52"/>
        <source>only %1 of %2 bytes could be written (%3)</source>
        <translation>apenas %1 de %2 bytes puderam ser gravados (%3)</translation>
    </message>
    <message>
        <location filename="../../punch/durablefile.cpp" line="95"/>
        <source>the folder %1 cannot be made: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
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
        <translation>não é um número</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="71"/>
        <location filename="../../punch/ledgerformat.cpp" line="83"/>
        <source>is outside -32768 to 32767</source>
        <translation>está fora do intervalo de -32768 a 32767</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="183"/>
        <source>the file is UTF-16 text (%1); Vakto reads UTF-8 or Windows-1252: save the file in one of those encodings</source>
        <translation>o arquivo é texto UTF-16 (%1); o Vakto lê UTF-8 ou Windows-1252: salve o arquivo em uma dessas codificações</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="205"/>
        <source>fewer than four fields (%1 found)</source>
        <translation>menos de quatro campos (%1 encontrados)</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="215"/>
        <source>the %1 field &quot;%2&quot; %3</source>
        <translation>o campo %1 ("%2") %3</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="235"/>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/ledgerformat.cpp" line="244"/>
        <source>no project line (a line of number, hours, minutes and name, separated by TABs)</source>
        <translation>nenhuma linha de projeto (uma linha com número, horas, minutos e nome, separados por tabulações)</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <location filename="../../punch/punch.cpp" line="35"/>
        <source>Punchin is off, so why increase?</source>
        <translation>O registro de ponto está desligado; por que aumentar?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="37"/>
        <source>Punchin is already off, so why off?</source>
        <translation>O registro de ponto já está desligado; por que desligar?</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="92"/>
        <source>Project button %1 has no project: vakto.dat holds only %2.</source>
        <translation>O botão de projeto %1 não tem projeto: vakto.dat contém apenas %2.</translation>
    </message>
    <message>
        <location filename="../../punch/punch.cpp" line="128"/>
        <source>Select a project first; the name stays in the editor.</source>
        <translation>Selecione um projeto primeiro; o nome continua no editor.</translation>
    </message>
</context>
<context>
    <name>SessionDialog</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="233"/>
        <source>&amp;Start:</source>
        <translation>&amp;Início:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="234"/>
        <source>&amp;End:</source>
        <translation>&amp;Fim:</translation>
    </message>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="235"/>
        <source>&amp;Project:</source>
        <translation>&amp;Projeto:</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <location filename="../../tray/systray.cpp" line="9"/>
        <source>Unable to add icon to system tray</source>
        <translation>Não foi possível adicionar o ícone à bandeja do sistema</translation>
    </message>
    <message>
        <location filename="../../tray/systray.cpp" line="12"/>
        <source>Unable to change icon in system tray</source>
        <translation>Não foi possível alterar o ícone na bandeja do sistema</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="144"/>
        <location filename="../../app/mainwindow.cpp" line="151"/>
        <source>Alarm ON</source>
        <translation>Alarme LIGADO</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="145"/>
        <source>Alarm OFF</source>
        <translation>Alarme DESLIGADO</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="152"/>
        <source>Alarm &amp;ON</source>
        <translation>Alarme &amp;LIGADO</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="153"/>
        <source>Alarm O&amp;FF</source>
        <translation>Alarme &amp;DESLIGADO</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="155"/>
        <source>&amp;Show Vakto</source>
        <translation>&amp;Mostrar o Vakto</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="156"/>
        <source>Work &amp;log</source>
        <translation>&amp;Registro de trabalho</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="157"/>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="159"/>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
</context>
<context>
    <name>WorkChart</name>
    <message>
        <location filename="../../punch/frmworklog.cpp" line="128"/>
        <source>Hours by day, stacked by project</source>
        <translation>Horas por dia, empilhadas por projeto</translation>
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
        <translation>%1: %2 no total (%3)</translation>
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
        <translation>%1 campos em vez de 5 (início, fim, minutos, projeto, nome)</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="96"/>
        <source>the start &quot;%1&quot; is not a time like 2026-12-14T09:00:31+01:00</source>
        <translation>o início "%1" não é um horário como 2026-12-14T09:00:31+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="101"/>
        <source>the end &quot;%1&quot; is not a time like 2026-12-14T10:15:00+01:00</source>
        <translation>o fim "%1" não é um horário como 2026-12-14T10:15:00+01:00</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="106"/>
        <source>the session ends before it starts</source>
        <translation>a sessão termina antes de começar</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="110"/>
        <source>the minutes &quot;%1&quot; are not a whole number from 0 to %2</source>
        <translation>os minutos "%1" não são um número inteiro de 0 a %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="116"/>
        <source>the project &quot;%1&quot; is not a number from 1 to 12</source>
        <translation>o projeto "%1" não é um número de 1 a 12</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="156"/>
        <location filename="../../punch/worklog.cpp" line="498"/>
        <source>The work log could not be read at start-up, so it cannot be changed now.</source>
        <translation>Não foi possível ler o registro de trabalho ao iniciar, então ele não pode ser alterado agora.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="159"/>
        <source>Choose a project from 1 to %1.</source>
        <translation>Escolha um projeto de 1 a %1.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="161"/>
        <source>The session must end after it starts.</source>
        <translation>A sessão deve terminar depois de começar.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="163"/>
        <source>A session cannot be that long.</source>
        <translation>Uma sessão não pode ser tão longa.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="254"/>
        <location filename="../../punch/worklog.cpp" line="261"/>
        <source>line 1: the header is not &quot;start, end, minutes, project, name&quot; separated by TABs</source>
        <translation>linha 1: o cabeçalho não é "start, end, minutes, project, name" separados por tabulações</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="286"/>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="364"/>
        <source>%1: the work log cannot be read: %2. Vakto leaves it as it is and logs no sessions until it is started again; the project totals are kept as always.</source>
        <translation>%1: não é possível ler o registro de trabalho: %2. O Vakto o deixa como está e não registra sessões até ser iniciado de novo; os totais dos projetos continuam sendo mantidos como sempre.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="372"/>
        <source>%1: %2. Vakto leaves the work log as it is and logs no sessions until the file is mended and Vakto started again; the project totals are kept as always.</source>
        <translation>%1: %2. O Vakto deixa o registro de trabalho como está e não registra sessões até que o arquivo seja corrigido e o Vakto iniciado de novo; os totais dos projetos continuam sendo mantidos como sempre.</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="450"/>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <location filename="../../punch/worklog.cpp" line="468"/>
        <location filename="../../punch/worklog.cpp" line="501"/>
        <source>That session is no longer in the log.</source>
        <translation>Essa sessão não está mais no registro.</translation>
    </message>
</context>
</TS>
