#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace test {

// Names of files as the system takes them, which are bytes that need not be
// UTF-8 (a name made on a system of another encoding, "caf\xE9.vok"), in
// texts that keep every such byte: UTF-8 is read as what it says, and a byte
// that is no part of UTF-8 stands as U+DC80 to U+DCFF, a character that no
// text holds on its own (half of a surrogate pair), as Python keeps them.

// The text of a name the system gave: its argument, or a name in a folder.
QString nameFromNative(QByteArrayView bytes);

// The bytes of a path for the system: those nameFromNative() read it from.
QByteArray nativePath(const QString &path);

} // namespace test
