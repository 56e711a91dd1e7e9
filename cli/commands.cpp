/*
 * Runs one command and turns its outcome into an exit status. A batch goes whole to runBatch; a
 * single button is loaded from its file, then either checked or made into code for a file or the
 * output stream. Errors thrown on the way are caught in one place, which prints them with the file
 * and, where known, the row.
 */
#include "commands.h"

#include "batch.h"
#include "batchrun.h"
#include "buttoncheck.h"
#include "buttoncode.h"
#include "buttonfile.h"
#include "buttoninput.h"
#include "csvreader.h"
#include "fileerror.h"
#include "filewriter.h"
#include "say.h"
#include "standardoutput.h"

#include <QCoreApplication>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of a single button's commands, in the user's language.
struct CommandTexts
{
    Q_DECLARE_TR_FUNCTIONS(Commands)
};

// Where a field of the button file is, as editors read it: "mug.vok:3"
// for the line that holds it; the file alone for stop, which has none.
QString placeOf(const QString &button, QStringView field)
{
    const int line = storedLine(field);
    return line ? u"%1:%2"_s.arg(button).arg(line) : button;
}

// Findings are a result, not an error: one or more give somethingFound, while a button file that
// cannot be loaded throws and is handled in runCommand.
int checkOne(const Options &options, std::FILE *err)
{
    const QList<Finding> findings = checkButton(loadButton(options.button, options.stop));
    for (const Finding &finding : findings)
        say(err,
            u"quorvane-code: %1: %2: %3"_s.arg(placeOf(options.button, finding.field), finding.field, finding.message));
    return findings.isEmpty() ? allWritten : somethingFound;
}

int generateOne(const Options &options, std::FILE *out, std::FILE *err)
{
    const ButtonSettings settings = loadButton(options.button, options.stop);
    // Tested before the output is touched, so an incomplete button leaves a file already at the -o
    // path as it was.
    if (const auto missing = missingField(settings)) {
        say(err,
            u"quorvane-code: %1: %2"_s.arg(
                placeOf(options.button, fieldName(missing)),
                CommandTexts::tr("the required field %1 is empty; nothing was written").arg(fieldName(missing))));
        return somethingFound;
    }
    const QByteArray code = buttonCode(settings);
    if (!options.output.isEmpty()) {
        writeFile(options.output, code);
        return allWritten;
    }
    return writeOut(out, code, CommandTexts::tr("the button code"), err) ? allWritten : failed;
}

} // namespace

int runCommand(const Options &options, std::FILE *out, std::FILE *err)
{
    try {
        // Batch comes first because runBatch handles --check itself; checkOne would look only at
        // options.button.
        if (!options.batch.isEmpty())
            return runBatch(options, err);
        return options.check ? checkOne(options, err) : generateOne(options, out, err);
    } catch (const NotDurable &error) {
        say(err, u"quorvane-code: %1"_s.arg(error.message()));
        // Unlike the other errors here, this one returns its own status rather than falling
        // through to failed.
        return partlyWritten;
    } catch (const FileError &error) {
        say(err, u"quorvane-code: %1"_s.arg(error.message()));
    } catch (const CsvError &error) {
        // Row 0 means the list has no header row, so the file is named alone; row 7 of list.csv
        // gives "list.csv:7". Errors met while writing rows are caught in writeRows, so "nothing
        // was written" holds here.
        const QString where = error.row() > 0 ? u"%1:%2"_s.arg(options.batch).arg(error.row()) : options.batch;
        say(err,
            u"quorvane-code: %1: %2"_s.arg(
                where, CommandTexts::tr("%1; nothing was written").arg(QString::fromUtf8(error.what()))));
    } catch (const BatchError &error) {
        // What the header row says.
        say(err,
            u"quorvane-code: %1:1: %2"_s.arg(
                options.batch, CommandTexts::tr("%1; nothing was written").arg(QString::fromUtf8(error.what()))));
    }
    return failed;
}

} // namespace test
