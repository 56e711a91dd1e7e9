#pragma once

#include <QString>

#include <functional>

namespace test {

// What a check says of its rows, kept until the whole list has been read
// once: only then is it known which rows clash, and a malformed list must be
// refused before anything is said of its rows. Kept in a file of the
// program's own that goes with it, so that a list whose every row has
// findings takes no more memory than a clean one.
class ReportSpool
{
public:
    // Keeps the file on the file system of `folder`. Throws FileError.
    explicit ReportSpool(const QString &folder);
    ~ReportSpool();
    ReportSpool(const ReportSpool &) = delete;
    ReportSpool &operator=(const ReportSpool &) = delete;

    // Why a row makes no button.
    void skip(qint64 row, const QString &why) { add(row, QString(), why); }
    // A finding of the check in a field of a row.
    void finding(qint64 row, const QString &field, const QString &message) { add(row, field, message); }

    // Everything kept, in the order it came: `said(row, field, message)`,
    // the field null for a skip. Throws FileError.
    void replay(const std::function<void(qint64 row, const QString &field, const QString &message)> &said);

private:
    void add(qint64 row, const QString &field, const QString &message);
    void flush();
    [[noreturn]] void fail() const;

    QString m_folder;
    qintptr m_file;
    QByteArray m_pending;
    qint64 m_size = 0;
};

} // namespace test
