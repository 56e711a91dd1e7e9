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
#include "nameclashes.h"
#include "progress.h"
#include "reportspool.h"
#include "rereadablefile.h"
#include "say.h"
#include "terminal.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of a batch, in the user's language.
struct BatchRunTexts
{
    Q_DECLARE_TR_FUNCTIONS(BatchRun)
};

// The copy of the list, the fingerprints of its file names, and what a check
// keeps of its rows go where the batch's files go: the file system of the
// out-dir (or of the folder it will be made in).
QString keepingFolder(const Options &options)
{
    return nearestFolder(options.outDir.isEmpty() ? QDir::tempPath() : options.outDir);
}

// The list as the progress names it.
QString listName(const Options &options)
{
    return options.batch == u"-" ? BatchRunTexts::tr("standard input") : options.batch;
}

RereadableFile openList(const Options &options)
{
    const QString copyFolder = keepingFolder(options);
    if (options.batch == u"-")
        return RereadableFile(RereadableFile::StandardInput(), copyFolder);
    return RereadableFile(options.batch, copyFolder);
}

// The rows of a batch: its CSV, read from the start as often as needed (and
// always as it was at the first reading), its header and its template. Each
// reading counts its rows for the progress.
class BatchRows
{
public:
    BatchRows(const Options &options, Progress &progress)
        : m_options(options)
        , m_progress(progress)
        , m_csv(openList(options))
        , m_template(loadButton(options.buttonTemplate, options.stop))
    { }

    // One reading: `visit(row, button, why)` for every record: the row's
    // button, or null and why it makes none.
    template<class Visit> void read(Visit visit)
    {
        m_csv.rewind();
        CsvReader reader([this](char *into, qsizetype size) { return m_csv.read(into, size); });
        CsvRecord record;
        if (!reader.next(record))
            throw CsvError(0, BatchRunTexts::tr("the file has no header row"));
        if (!m_columns)
            m_columns.emplace(record.texts(), m_options.nameColumn);
        qint64 count = 0;
        BatchButton button{0, {}, m_template.texts()};
        QString why;
        while (reader.next(record)) {
            checkWidth(record, m_columns->header().size());
            const bool made = m_columns->button(record, button, why);
            visit(record.row, made ? &button : nullptr, why);
            m_progress.advance(++count);
        }
        m_rows = count;
    }

    // The records of the file, once it has been read.
    qint64 rows() const { return m_rows; }
    // The check of its rows, once its header has been read.
    ButtonChecker checker() const { return ButtonChecker(m_template.texts(), m_columns->fieldsSet()); }

private:
    const Options &m_options;
    Progress &m_progress;
    RereadableFile m_csv;
    Utf8Settings m_template;
    std::optional<BatchColumns> m_columns;
    qint64 m_rows = 0;
};

// The first reading: every row's file name; it also checks the whole file,
// so that a malformed one stops the batch before anything is written.
void countNames(BatchRows &rows, NameClashes &clashes)
{
    rows.read([&clashes](qint64, const BatchButton *button, const QString &) {
        if (button)
            clashes.count(button->fingerprint());
    });
}

// The second reading, where the first found names that may clash.
void confirmClashes(BatchRows &rows, NameClashes &clashes, bool foldCase)
{
    clashes.foldCase(foldCase);
    if (clashes.needSecondReading()) {
        rows.read([&clashes](qint64 row, const BatchButton *button, const QString &) {
            if (button && clashes.mayClash(button->fingerprint()))
                clashes.confirm(row, button->fileName());
        });
    }
    clashes.endSecondReading();
}

// What the batch tells of its rows, in the form editors and CI tools read
// ("quorvane-code: FILE:ROW: message"), the exit status it comes to, and
// the summary it ends with.
class BatchReport
{
public:
    BatchReport(const Options &options, Progress &progress)
        : m_options(options)
        , m_progress(progress)
    { }

    int status() const { return m_status; }

    void say(const QString &line) const { m_progress.say(u"quorvane-code: %1"_s.arg(line)); }
    // A line about a row of the CSV.
    void sayRow(qint64 row, const QString &message) { say(u"%1:%2: %3"_s.arg(m_options.batch).arg(row).arg(message)); }

    void skip(qint64 row, const QString &why)
    {
        sayRow(row, BatchRunTexts::tr("%1; skipped").arg(why));
        ++m_skipped;
        m_status = std::max(m_status, int(somethingFound));
    }

    void finding(qint64 row, const Finding &finding)
    {
        sayRow(row, u"%1: %2"_s.arg(finding.field, finding.message));
        if (row != m_lastFinding)
            ++m_withFindings;
        m_lastFinding = row;
        m_status = std::max(m_status, int(somethingFound));
    }

    void refused(const BatchWriter::Refused &file)
    {
        if (file.sameTag)
            skip(
                file.tag,
                BatchRunTexts::tr("its file %1 is, on this folder's file system, the file of row %2, which was written")
                    .arg(file.name)
                    .arg(file.sameTag));
        else
            skip(file.tag, BatchRunTexts::tr("could not save the file %1: %2").arg(file.name, file.reason));
    }

    // The batch stopped: `written` files are in place, and no row from
    // `firstUnwritten` on has its file; `rowsBefore` rows came before it.
    int stopped(qsizetype written, qint64 firstUnwritten, qint64 rowsBefore)
    {
        say(BatchRunTexts::tr("the batch stopped: %1 file(s) written; row %2 and the rows after it were not written",
                              nullptr, formFor(written))
                .arg(written)
                .arg(firstUnwritten));
        m_unwritten = firstUnwritten;
        m_progress.stopped(rowsBefore);
        return written > 0 ? partlyWritten : failed;
    }

    // Every file is in place, but the last sync failed: their names may not
    // survive a power loss.
    int unsynced(qsizetype written)
    {
        say(BatchRunTexts::tr("the batch stopped: %1 file(s) written, but a power loss may still undo them", nullptr,
                              formFor(written))
                .arg(written));
        return partlyWritten;
    }

    // One line for the whole batch, where its progress shows or when asked.
    void summary(qint64 rows, qsizetype written, bool terminal) const
    {
        if (m_options.quiet || !(terminal || m_options.verbose))
            return;
        const QString rowsRead = BatchRunTexts::tr("%1 row(s)", nullptr, formFor(rows)).arg(rows);
        QString line = m_options.check
            ? BatchRunTexts::tr("%1: %2 checked: %3 with findings, %4 skipped")
                  .arg(m_options.batch, rowsRead)
                  .arg(m_withFindings)
                  .arg(m_skipped)
            : BatchRunTexts::tr("%1: %2: %3, %4")
                  .arg(m_options.batch, rowsRead,
                       BatchRunTexts::tr("%1 file(s) written", nullptr, formFor(written)).arg(written),
                       BatchRunTexts::tr("%1 row(s) skipped", nullptr, formFor(m_skipped)).arg(m_skipped));
        if (m_unwritten)
            line = BatchRunTexts::tr("%1, the rows from %2 on not written").arg(line).arg(m_unwritten);
        say(line);
    }

private:
    const Options &m_options;
    Progress &m_progress;
    int m_status = allWritten;
    qint64 m_skipped = 0;
    qint64 m_withFindings = 0;
    qint64 m_lastFinding = 0;
    qint64 m_unwritten = 0;
};

// The check reads the list once, keeping what it finds; then, where names
// may clash, once more to confirm them; then it says what it found, row by
// row, a clashing row skipped in place of its findings.
int checkList(BatchRows &rows, const Options &options, Progress &progress, BatchReport &report)
{
    NameClashes clashes(keepingFolder(options));
    ReportSpool found(keepingFolder(options));
    progress.begin(BatchRunTexts::tr("Checking %1").arg(listName(options)), 0);
    std::optional<ButtonChecker> check;
    rows.read([&](qint64 row, const BatchButton *button, const QString &why) {
        if (!button)
            return found.skip(row, why);
        clashes.count(button->fingerprint());
        if (!check)
            check.emplace(rows.checker());
        const QList<Finding> findings = (*check)(button->texts);
        for (const Finding &finding : findings)
            found.finding(row, finding.field, finding.message);
    });
    progress.end();
    // Names that the out-dir's file system takes for one clash as equal
    // names do, where that can be told without writing there.
    confirmClashes(rows, clashes, !options.outDir.isEmpty() && foldsCaseAt(options.outDir));

    const QList<qint64> clashing = clashes.clashingRows();
    auto nextClash = clashing.cbegin();
    qint64 skipped = 0;
    const auto clashesUpTo = [&](qint64 row) {
        for (; nextClash != clashing.cend() && *nextClash <= row; ++nextClash) {
            report.skip(*nextClash, clashes.clash(*nextClash));
            skipped = *nextClash;
        }
    };
    found.replay([&](qint64 row, const QString &field, const QString &message) {
        clashesUpTo(row);
        if (row == skipped)
            return; // its findings give way to its clash
        if (field.isNull())
            report.skip(row, message);
        else
            report.finding(row, {field, message});
    });
    clashesUpTo(std::numeric_limits<qint64>::max());
    return report.status();
}

int writeRows(BatchRows &rows, const NameClashes &clashes, BatchWriter &writer, BatchReport &report)
{
    const auto refused = [&report](const BatchWriter::Refused &file) { report.refused(file); };
    qint64 read = 0;
    qint64 lastRow = 1;
    // The rows whose files wait in the writer's group, with the rows read
    // before each: where the batch stops, its progress says how far it got.
    std::deque<std::pair<qint64, qint64>> waiting;
    // What stops the batch stops it where it is: the files before it stay in
    // place, and the message says exactly which rows have their files.
    const auto stopped = [&](qint64 failing) {
        const QList<qint64> pending = writer.pending();
        const qint64 first = pending.isEmpty() ? failing : std::min(pending.first(), failing);
        qint64 before = first == lastRow ? read - 1 : read;
        for (const auto &[row, rowsBefore] : waiting) {
            if (row == first)
                before = rowsBefore;
        }
        return report.stopped(writer.written(), first, before);
    };
    try {
        rows.read([&](qint64 row, const BatchButton *found, const QString &why) {
            ++read;
            lastRow = row;
            if (!found)
                return report.skip(row, why);
            const BatchButton &button = *found;
            if (const QString clash = clashes.clash(row); !clash.isEmpty())
                return report.skip(row, clash);
            if (const auto missing = missingField(button.texts))
                return report.skip(row, BatchRunTexts::tr("the required field %1 is empty").arg(fieldName(missing)));
            const QString fileName = button.fileName();
            if (const std::optional<QString> refusal = writer.add(fileName, buttonCode(button.texts), row))
                return report.skip(row, BatchRunTexts::tr("could not save the file %1: %2").arg(fileName, *refusal));
            waiting.emplace_back(row, read - 1);
            if (writer.full()) {
                writer.flush(refused);
                waiting.clear();
            }
        });
        writer.finish(refused);
    } catch (const BatchStopped &error) {
        if (error.tag() == 0) {
            report.say(error.message());
            return report.unsynced(writer.written());
        }
        report.sayRow(error.tag(), error.message());
        return stopped(error.tag());
    } catch (const FileError &error) {
        // The kept copy of the CSV could not be read back.
        report.say(error.message());
        return stopped(lastRow + 1);
    } catch (const CsvError &error) {
        report.sayRow(error.row(), QString::fromUtf8(error.what()));
        return stopped(error.row());
    }
    return report.status();
}

} // namespace

int runBatch(const Options &options, std::FILE *err)
{
    Terminal terminal = terminalOf(err);
    const bool onTerminal = terminal.shown;
    terminal.shown = onTerminal && !options.quiet;
    Progress progress(err, terminal);
    BatchRows rows(options, progress);
    BatchReport report(options, progress);
    if (options.check) {
        const int status = checkList(rows, options, progress, report);
        report.summary(rows.rows(), 0, onTerminal);
        return status;
    }
    progress.begin(BatchRunTexts::tr("Reading %1").arg(listName(options)), 0);
    NameClashes clashes(keepingFolder(options));
    countNames(rows, clashes);
    progress.end();

    makeFolder(options.outDir);
    BatchWriter writer(options.outDir);
    if (const int removed = writer.removedLeftovers(); removed && !options.quiet)
        report.say(BatchRunTexts::tr("%1: removed %2 temporary file(s) that a stopped run had left", nullptr, removed)
                       .arg(options.outDir)
                       .arg(removed));
    for (const QString &left : writer.unrecognisedLeftovers())
        report.say(BatchRunTexts::tr("%1: left as it is: its mark does not show that it is a batch's own folder; "
                                     "remove it yourself once no batch writes into %2")
                       .arg(left, options.outDir));
    // Where the folder does not tell letter case apart, names that differ only
    // in it are one file, and clash as equal names do.
    confirmClashes(rows, clashes, writer.foldsCase());
    progress.begin(BatchRunTexts::tr("Writing button code files"), rows.rows());
    const int status = writeRows(rows, clashes, writer, report);
    progress.end();
    report.summary(rows.rows(), writer.written(), onTerminal);
    return status;
}

} // namespace test
