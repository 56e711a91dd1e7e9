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

#include <algorithm>
#include <optional>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The rows of a batch: its CSV, read from the start as often as needed, its
// header and its template.
class BatchRows
{
public:
    explicit BatchRows(const Options &options)
        : m_options(options)
        , m_csv(options.batch)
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

NameClashes findclashes(BatchRows &rows)
{
    NameClashes clashes;
    rows.read([&clashes](int, const auto &result) {
        if (const auto *button = std::get_if<BatchButton>(&result))
            clashes.count(button->filename);
    });
    if (clashes.needsecondreading()) {
        rows.read([&clashes](int row, const auto &result) {
            if (const auto *button = std::get_if<BatchButton>(&result))
                clashes.confirm(row, button->filename);
        });
    }
    clashes.endsecondreading();
    return clashes;
}

} // namespace

int runbatch(const Options &options, std::FILE *err)
{
    BatchRows rows(options);
    const NameClashes clashes = findclashes(rows);

    int status = allwritten;
    const auto skip = [&](int row, const QString &why) {
        say(err, u"%1: row %2: %3; skipped"_s.arg(options.batch).arg(row).arg(why));
        status = somethingfound;
    };

    std::optional<BatchWriter> writer;
    if (!options.check) {
        makefolder(options.outdir);
        writer.emplace(options.outdir);
        if (const int removed = writer->removedleftovers())
            say(err, u"%1: removed %2 temporary files that a stopped run had left"_s.arg(options.outdir).arg(removed));
    }
    const auto refused = [&](const QList<BatchWriter::Refused> &files) {
        for (const BatchWriter::Refused &file : files)
            skip(file.tag, u"could not save the file %1: %2"_s.arg(file.name, file.reason));
    };

    int failedrow = 0;
    try {
        rows.read([&](int row, const auto &result) {
            if (const auto *why = std::get_if<QString>(&result))
                return skip(row, *why);
            const auto &button = std::get<BatchButton>(result);
            if (const QString clash = clashes.clash(row); !clash.isEmpty())
                return skip(row, clash);
            if (options.check) {
                for (const Finding &finding : checkbutton(button.settings)) {
                    say(err, u"%1: row %2: %3: %4"_s.arg(options.batch).arg(row).arg(finding.field, finding.message));
                    status = somethingfound;
                }
                return;
            }
            if (const QString missing = missingfield(button.settings); !missing.isEmpty())
                return skip(row, u"the required field %1 is empty"_s.arg(missing));
            failedrow = row;
            if (const std::optional<QString> why = writer->add(button.filename, buttoncode(button.settings), row))
                return skip(row, u"could not save the file %1: %2"_s.arg(button.filename, *why));
            if (writer->full()) {
                failedrow = writer->pending().first();
                refused(writer->flush());
            }
        });
        if (writer) {
            if (!writer->pending().isEmpty())
                failedrow = writer->pending().first();
            refused(writer->finish());
        }
    } catch (const FileError &error) {
        if (!writer)
            throw;
        // What will fail every row stops the batch; what is in place stays.
        const QList<int> pending = writer->pending();
        const int firstunwritten = pending.isEmpty() ? failedrow : std::min(pending.first(), failedrow);
        say(err, u"quorvane-code: %1: row %2: %3"_s.arg(options.batch).arg(failedrow).arg(error.message()));
        say(err,
            u"quorvane-code: the batch stopped: %1 files were written; row %2 and the rows after it were not written"_s
                .arg(writer->written())
                .arg(firstunwritten));
        return failed;
    }
    return status;
}

} // namespace test
