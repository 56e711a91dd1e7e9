#pragma once

// What a test expects that each system says or has its own way: the
// system's wording of an error, and files that are not regular files.
#include <QString>
#include <QStringList>

namespace testsupport::systemwords {

// Why a file that is not there cannot be read.
QString notFound();
// Why a path that goes through a file as if it were a folder leads nowhere.
QString notFolder();
// Why a folder is no file to read or write.
QString isFolder();
// Things that a path names but that are no regular files, each made in
// `folder` where it must be made: a pipe, a device.
QStringList specialFiles(const QString &folder);

} // namespace testsupport::systemwords
