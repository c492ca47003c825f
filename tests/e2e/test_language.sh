#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in the user's language: started with LANGUAGE set, as a session sets it, it exports
# its tray menu and tooltip in that language to a StatusNotifier host, names its buttons in it on
# the accessibility bus, and its About box (opened from the keyboard's tray menu) carries that
# language's title; a user who lists English first, or whose language has no catalogue, gets English.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_session_bus
start_sni_host
start_atspi
reader() { /usr/bin/python3 "$E2E_SRC/tests/e2e/atspi_reader.py" "$@"; }

# Rows: LANGUAGE; the About box's title; the tooltip; the exported menu's visible labels, joined by
# "|" (separators "-", accelerators as DBusMenu marks them, "_"); the 10 minute button's name.
rows=(
    "de;Über Vakto;Wecker AUS;Wecker EIN|-|Vakto an_zeigen|Arbeits_protokoll|_Über|-|_Beenden|;Timer 10 Minuten"
    "fr_FR;À propos de Vakto;Alarme DÉSACTIVÉE;Alarme ACTIVÉE|-|Afficher _Vakto|_Journal de travail|À _propos|-|_Quitter|;Minuteur 10 minutes"
    "es;Acerca de Vakto;Alarma DESACTIVADA;Alarma ACTIVADA|-|_Mostrar Vakto|Registro de _trabajo|A_cerca de|-|_Salir|;Temporizador 10 minutos"
    "nl;Over Vakto;Wekker UIT;Wekker AAN|-|Vakto _tonen|Werk_logboek|_Over|-|A_fsluiten|;Timer 10 minuten"
    "pt_BR;Sobre o Vakto;Alarme DESLIGADO;Alarme LIGADO|-|_Mostrar o Vakto|_Registro de trabalho|_Sobre|-|Sa_ir|;Temporizador 10 minutos"
    "en:de;About Vakto;Alarm OFF;Alarm ON|-|_Show Vakto|Work _log|_About|-|E_xit|;Timer 10 minutes"
    "sv;About Vakto;Alarm OFF;Alarm ON|-|_Show Vakto|Work _log|_About|-|E_xit|;Timer 10 minutes"
)
visible_menu() { "$SNIHOST" menu | awk -F'\t' '$3 == 1 {printf "%s|", ($2 == "separator" ? "-" : $5)}'; }
menu_is() { [[ "$(visible_menu)" == "$1" ]]; }
tooltip_is() { [[ "$("$SNIHOST" tooltip)" == "$1" ]]; }
# The menu is one more visible window of the program.
menu_open() { [[ $(xdotool search --onlyvisible --pid "$VAKTO_PID" 2> /dev/null | wc -l) -gt $shown ]]; }
for row in "${rows[@]}"; do
    IFS=';' read -r language title tooltip menu timer <<< "$row"
    E2E_VAKTO_ENV=(LANGUAGE="$language" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    start_vakto
    win=$(wait_window Vakto 15) || fail "$language: the main window did not appear: $(cat "$E2E_TMP/vakto.out")"
    read -r x y w h < <(geometry "$win")
    wait_for 50 menu_is "$menu" || fail "$language: the exported menu shows '$(visible_menu)', not '$menu'"
    tooltip_is "$tooltip" || fail "$language: the tooltip reads '$("$SNIHOST" tooltip)', not '$tooltip'"
    wait_for 100 reader has "push button" "$timer" || fail "$language: no button '$timer': $(reader tree 2>&1 | head -20)"
    # Click the bare skin (the keyboard goes to the window), then the menu: Alarm, Show, Work log, About.
    xdotool mousemove $((x + 200)) $((y + 100)) click 1
    shown=$(xdotool search --onlyvisible --pid "$VAKTO_PID" 2> /dev/null | wc -l)
    xdotool key --window "$win" shift+F10
    wait_for 100 menu_open || fail "$language: the menu did not open"
    xdotool key Down Down Down Return
    about=$(wait_window "$title" 10) || fail "$language: no About box titled '$title': $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    echo "ok: LANGUAGE=$language: $title, $tooltip, $menu, $timer"
    kill "$VAKTO_PID"
    wait_exit "$VAKTO_PID" 10 || fail "$language: the program did not end"
done
echo "PASS"
