// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's page and the header link area: the core half of the About box.

#include "model/vakto.h"

// The maker's page: the one address both links open. There is no web site, so it is the page the
// program ships with, as a file address: a portable copy's own beside the executable
// (<program folder>/doc/index.html) when there is one, else the installed one
// (<prefix>/share/doc/vakto/index.html, found from <prefix>/bin).
QString MakerAddress(const Vakto& v);
// Appended by the header link area, so that the page can tell where the visitor came from.
inline constexpr char FromVaktoQuery[] = "?=from vakto";
// The program's version, as the package and the About box name it.
inline constexpr char ProgramVersion[] = VAKTO_VERSION;

// Opens the maker's page through the browser port; returns at once, the result is not examined.
void OpenMakerPage(Vakto& v, bool fromHeader);
// Installs the click handler of imgAuthor.
void InstallAboutHandlers(Vakto& v);
