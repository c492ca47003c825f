// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ledgercopy.h"

bool LedgerCopy::publish(const Saved& saved) {
    const Hold hold(m_lock);
    // Checked under the lock, so the way out cannot close the gate between this check and the
    // store.
    if (m_closed || m_withdrawn) return false;
    m_saved = saved;
    m_has = true;
    return true;
}

bool LedgerCopy::isOpen() {
    const Hold hold(m_lock);
    return !m_closed && !m_withdrawn;
}

void LedgerCopy::withdraw() {
    const Hold hold(m_lock);
    m_withdrawn = true;
    m_saved = Saved();
}

bool LedgerCopy::mayReplace(Hold& hold) {
    // Moving the lock into `hold` keeps it locked after return, even when the result is false.
    hold = Hold(m_lock);
    return !m_closed && !m_withdrawn;
}

LedgerCopy::Found LedgerCopy::takeForTheWayOut(Saved* out, Hold& hold) {
    hold = Hold(m_lock);
    if (m_closed || m_withdrawn) return Found::Closed;
    // Closed even when nothing was published, so any later save replaces nothing.
    m_closed = true;
    if (!m_has) return Found::Unread;
    *out = m_saved;
    return Found::Ready;
}
