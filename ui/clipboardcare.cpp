/*
 * Tracks the data the program puts on the clipboard or the selection through weak pointers, and
 * deletes each object once neither holds it. Every change first records the new data, then sweep()
 * frees what was replaced.
 */
#include "clipboardcare.h"

#include "displayserver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace test {

namespace {

// What the clipboard holds of the program's in that mode, or null.
const QMimeData *held(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const bool owned = mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
    return owned ? clipboard->mimeData(mode) : nullptr;
}

} // namespace

ClipboardCare::ClipboardCare(QObject *parent)
    : QObject(parent)
    , m_caring(displayServer().forgetsClipboardData())
{
    if (!m_caring)
        return;
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (const QMimeData *given = held(mode))
            m_given.append(const_cast<QMimeData *>(given));
        sweep();
    });
}

// Clearing both modes comes first, so that sweep() finds nothing still held and frees the rest.
// The application object must still exist here.
ClipboardCare::~ClipboardCare()
{
    if (!m_caring)
        return;
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (held(mode))
            QGuiApplication::clipboard()->clear(mode);
    }
    sweep();
}

void ClipboardCare::sweep()
{
    const QMimeData *clipboard = held(QClipboard::Clipboard);
    const QMimeData *selection = held(QClipboard::Selection);
    QList<QPointer<QMimeData>> kept;
    for (const QPointer<QMimeData> &given : std::as_const(m_given)) {
        // Null if the object was freed elsewhere, or was listed twice and deleted at its first
        // entry.
        if (!given)
            continue;
        if (given == clipboard || given == selection)
            kept.append(given);
        else
            delete given.data();
    }
    m_given = kept;
}

} // namespace test
