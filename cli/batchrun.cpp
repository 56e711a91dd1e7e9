#include "batchrun.h"

#include "batch.h"
#include "batchwriter.h"
#include "buttoncheck.h"
#include "buttoncode.h"
#include "buttoninput.h"
#include "commands.h"
#include "csvreader.h"
#include "fileerror.h"
#include "folders.h"
#include "rereadablefile.h"
#include "say.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The rows of a batch: its CSV, read from the start as often as needed (and
// always as it was at the first reading), its header and its template.
class BatchRows
{
public:
    explicit BatchRows(const Options &options)
        : m_options(options)
        // The copy of the list goes where the batch's files go: the file
        // system of the out-dir (or of the folder it will be made in).
        , m_csv(options.batch, nearestfolder(options.outdir.isEmpty() ? QDir::tempPath() : options.outdir))
        , m_template(loadbutton(options.buttontemplate, options.stop))
    { }

    // One reading: `visit(row, result)` for every record, the result being
    // the row's button or why it makes none.
    template<class Visit> void read(Visit visit)
    {
        m_csv.rewind();
        CsvReader reader([this](char *into, qsizetype size) { return m_csv.read(into, size); });
        const std::optional<CsvRecord> header = reader.next();
        if (!header)
            throw CsvError(1, u"the file has no header row"_s);
        if (!m_columns)
            m_columns.emplace(header->fields, m_options.namecolumn);
        while (const std::optional<CsvRecord> record = reader.next()) {
            checkwidth(*record, m_columns->header());
            visit(record->row, m_columns->button(*record, m_template));
        }
    }

private:
    const Options &m_options;
    RereadableFile m_csv;
    ButtonSettings m_template;
    std::optional<BatchColumns> m_columns;
};

// The first reading: every row's file name; it also checks the whole file,
// so that a malformed one stops the batch before anything is written.
NameClashes countnames(BatchRows &rows)
{
    NameClashes clashes;
    rows.read([&clashes](int, const auto &result) {
        if (const auto *button = std::get_if<BatchButton>(&result))
            clashes.count(button->filename);
    });
    return clashes;
}

// The second reading, where the first found names that may clash.
void confirmclashes(BatchRows &rows, NameClashes &clashes, bool foldcase)
{
    clashes.foldcase(foldcase);
    if (clashes.needsecondreading()) {
        rows.read([&clashes](qint64 row, const auto &result) {
            if (const auto *button = std::get_if<BatchButton>(&result))
                clashes.confirm(row, button->filename);
        });
    }
    clashes.endsecondreading();
}

// What the batch tells of its rows, and the exit status it comes to.
class BatchReport
{
public:
    BatchReport(const Options &options, std::FILE *err)
        : m_options(options)
        , m_err(err)
    { }

    int status() const { return m_status; }

    void skip(qint64 row, const QString &why)
    {
        say(m_err, u"%1: row %2: %3; skipped"_s.arg(m_options.batch).arg(row).arg(why));
        m_status = somethingfound;
    }

    void finding(qint64 row, const Finding &finding)
    {
        say(m_err, u"%1: row %2: %3: %4"_s.arg(m_options.batch).arg(row).arg(finding.field, finding.message));
        m_status = somethingfound;
    }

    void refused(const BatchWriter::Refused &file)
    {
        if (file.sametag)
            skip(file.tag,
                 u"its file %1 is, on this folder's file system, the file of row %2, which was written"_s.arg(file.name)
                     .arg(file.sametag));
        else
            skip(file.tag, u"could not save the file %1: %2"_s.arg(file.name, file.reason));
    }

    // The batch stopped: `written` files are in place, and no row from
    // `firstunwritten` on has its file.
    int stopped(const QString &problem, qsizetype written, qint64 firstunwritten)
    {
        say(m_err, u"quorvane-code: %1"_s.arg(problem));
        say(m_err,
            u"quorvane-code: the batch stopped: %1 files were written; row %2 and the rows after it were not written"_s
                .arg(written)
                .arg(firstunwritten));
        return failed;
    }

    // Every file is in place, but the last sync failed: their names may not
    // survive a power loss.
    int unsynced(const QString &problem, qsizetype written)
    {
        say(m_err, u"quorvane-code: %1"_s.arg(problem));
        say(m_err,
            u"quorvane-code: the batch stopped: %1 files were written, but a power loss may still undo them"_s.arg(
                written));
        return failed;
    }

private:
    const Options &m_options;
    std::FILE *m_err;
    int m_status = allwritten;
};

int checkrows(BatchRows &rows, const NameClashes &clashes, BatchReport &report)
{
    rows.read([&](qint64 row, const auto &result) {
        if (const auto *why = std::get_if<QString>(&result))
            return report.skip(row, *why);
        if (const QString clash = clashes.clash(row); !clash.isEmpty())
            return report.skip(row, clash);
        for (const Finding &finding : checkbutton(std::get<BatchButton>(result).settings))
            report.finding(row, finding);
    });
    return report.status();
}

int writerows(const Options &options, BatchRows &rows, const NameClashes &clashes, BatchWriter &writer,
              BatchReport &report)
{
    const auto refused = [&report](const BatchWriter::Refused &file) { report.refused(file); };
    qint64 lastrow = 1;
    // What stops the batch stops it where it is: the files before it stay in
    // place, and the message says exactly which rows have their files.
    const auto firstunwritten = [&writer](qint64 failing) {
        const QList<qint64> pending = writer.pending();
        return pending.isEmpty() ? failing : std::min(pending.first(), failing);
    };
    try {
        rows.read([&](qint64 row, const auto &result) {
            lastrow = row;
            if (const auto *why = std::get_if<QString>(&result))
                return report.skip(row, *why);
            const auto &button = std::get<BatchButton>(result);
            if (const QString clash = clashes.clash(row); !clash.isEmpty())
                return report.skip(row, clash);
            if (const auto missing = missingfield(button.settings))
                return report.skip(row, u"the required field %1 is empty"_s.arg(fieldname(missing)));
            if (const std::optional<QString> why = writer.add(button.filename, buttoncode(button.settings), row))
                return report.skip(row, u"could not save the file %1: %2"_s.arg(button.filename, *why));
            if (writer.full())
                writer.flush(refused);
        });
        writer.finish(refused);
    } catch (const BatchStopped &error) {
        if (error.tag() == 0)
            return report.unsynced(error.message(), writer.written());
        return report.stopped(u"%1: row %2: %3"_s.arg(options.batch).arg(error.tag()).arg(error.message()),
                              writer.written(), firstunwritten(error.tag()));
    } catch (const FileError &error) {
        // The kept copy of the CSV could not be read back.
        return report.stopped(error.message(), writer.written(), firstunwritten(lastrow + 1));
    } catch (const CsvError &error) {
        return report.stopped(
            u"%1: row %2: %3"_s.arg(options.batch).arg(error.row()).arg(QString::fromUtf8(error.what())),
            writer.written(), firstunwritten(error.row()));
    }
    return report.status();
}

} // namespace

int runbatch(const Options &options, std::FILE *err)
{
    BatchRows rows(options);
    NameClashes clashes = countnames(rows);
    BatchReport report(options, err);
    if (options.check) {
        confirmclashes(rows, clashes, false);
        return checkrows(rows, clashes, report);
    }

    makefolder(options.outdir);
    BatchWriter writer(options.outdir);
    if (const int removed = writer.removedleftovers())
        say(err, u"%1: removed %2 temporary files that a stopped run had left"_s.arg(options.outdir).arg(removed));
    for (const QString &left : writer.unrecognisedleftovers())
        say(err,
            u"quorvane-code: %1: left as it is: its mark does not show that it is a batch's own folder; remove it "
            "yourself once no batch writes into %2"_s.arg(left, options.outdir));
    // Where the folder does not tell letter case apart, names that differ only
    // in it are one file, and clash as equal names do.
    confirmclashes(rows, clashes, writer.foldscase());
    return writerows(options, rows, clashes, writer, report);
}

} // namespace test
