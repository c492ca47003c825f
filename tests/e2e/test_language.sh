#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in the user's language: started with LANGUAGE set, as a session sets it, its About box
# (opened from the keyboard's tray menu) carries that language's title; a user who lists English
# first, or whose language has no catalogue, gets English.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray

# Rows: LANGUAGE, the About box's title.
rows=(
    "de|Über Vakto"
    "fr_FR|À propos de Vakto"
    "es|Acerca de Vakto"
    "nl|Over Vakto"
    "pt_BR|Sobre o Vakto"
    "en:de|About Vakto"
    "sv|About Vakto"
)
# The menu is one more visible window of the program.
menu_open() { [[ $(xdotool search --onlyvisible --pid "$VAKTO_PID" 2> /dev/null | wc -l) -gt $shown ]]; }
for row in "${rows[@]}"; do
    language=${row%%|*}
    title=${row#*|}
    E2E_VAKTO_ENV=(LANGUAGE="$language")
    start_vakto
    win=$(wait_window Vakto 15) || fail "$language: the main window did not appear: $(cat "$E2E_TMP/vakto.out")"
    read -r x y w h < <(geometry "$win")
    # Click the bare skin (the keyboard goes to the window), then the menu: Alarm, Show, Work log, About.
    xdotool mousemove $((x + 200)) $((y + 100)) click 1
    shown=$(xdotool search --onlyvisible --pid "$VAKTO_PID" 2> /dev/null | wc -l)
    xdotool key --window "$win" shift+F10
    wait_for 100 menu_open || fail "$language: the menu did not open"
    xdotool key Down Down Down Return
    about=$(wait_window "$title" 10) || fail "$language: no About box titled '$title': $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    echo "ok: LANGUAGE=$language: $title"
    kill "$VAKTO_PID"
    wait_exit "$VAKTO_PID" 10 || fail "$language: the program did not end"
done
echo "PASS"
