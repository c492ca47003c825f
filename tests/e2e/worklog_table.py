# SPDX-License-Identifier: GPL-3.0-or-later
"""The work log window's table of hours as a screen reader reads it over AT-SPI.

Usage: worklog_table.py
Prints one line per row of the table named "Hours by project and day" in Vakto's window "Vakto work
log": the row's header, then each cell's text, separated by "|"; the first line holds the column
headers. Exits 1 when the table is not there, 2 when Vakto is not on the bus.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402


def find_table():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "Vakto":
            continue
        for win in app:
            if win is None or win.name != "Vakto work log":
                continue
            found = pyatspi.findDescendant(win, lambda o: o is not None and o.name == "Hours by project and day")
            if found is not None:
                return found
        sys.exit(1)
    sys.exit(2)


def header(table, index, column):
    try:
        cell = table.getColumnHeader(index) if column else table.getRowHeader(index)
        if cell is not None and cell.name:
            return cell.name
    except Exception:  # noqa: BLE001 - older bridges answer only the descriptions
        pass
    return table.getColumnDescription(index) if column else table.getRowDescription(index)


def main():
    obj = find_table()
    table = obj.queryTable()
    print("|" + "|".join(header(table, c, True) for c in range(table.nColumns)))
    for r in range(table.nRows):
        cells = []
        for c in range(table.nColumns):
            cell = table.getAccessibleAt(r, c)
            cells.append(cell.name if cell is not None else "")
        print(header(table, r, False) + "|" + "|".join(cells))


main()
