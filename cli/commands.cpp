#include "commands.h"

#include "batch.h"
#include "buttoncheck.h"
#include "buttoncode.h"
#include "buttonfile.h"
#include "csvreader.h"
#include "fileerror.h"
#include "filewriter.h"

#include <QDir>
#include <QFile>

namespace test {

using namespace Qt::StringLiterals;

namespace {

void say(std::FILE *err, const QString &line)
{
    std::fputs(qPrintable(u"%1\n"_s.arg(line)), err);
}

ButtonSettings loadbutton(const QString &path, const QString &stop)
{
    ButtonSettings settings;
    settings.stop = stop;
    openfromfile(path, settings);
    return settings;
}

// The first empty required field, named; empty when all are there.
QString missingfield(const ButtonSettings &settings)
{
    for (QString ButtonSettings::*required :
         {&ButtonSettings::email, &ButtonSettings::Product_Name, &ButtonSettings::price}) {
        if (!isnotblank(settings.*required))
            return fieldname(required).toString();
    }
    return {};
}

int checkone(const Options &options, std::FILE *err)
{
    const QList<Finding> findings = checkbutton(loadbutton(options.button, options.stop));
    for (const Finding &finding : findings)
        say(err, u"%1: %2: %3"_s.arg(options.button, finding.field, finding.message));
    return findings.isEmpty() ? allwritten : somethingfound;
}

int generateone(const Options &options, std::FILE *out, std::FILE *err)
{
    const ButtonSettings settings = loadbutton(options.button, options.stop);
    if (const QString missing = missingfield(settings); !missing.isEmpty()) {
        say(err, u"%1: the required field %2 is empty; nothing was written"_s.arg(options.button, missing));
        return somethingfound;
    }
    const QByteArray code = buttoncode(settings);
    if (!options.output.isEmpty()) {
        writefile(options.output, code);
        return allwritten;
    }
    if (std::fwrite(code.constData(), 1, size_t(code.size()), out) != size_t(code.size()) || std::fflush(out) != 0) {
        say(err, u"could not write the button code to standard output"_s);
        return failed;
    }
    return allwritten;
}

BatchPlan planfrom(const Options &options)
{
    QFile csv(options.batch);
    if (!csv.open(QIODevice::ReadOnly)) {
        throw FileError(u"Could not read the file “%1”: %2."_s.arg(options.batch, csv.errorString()), options.batch,
                        csv.errorString());
    }
    const CsvTable table = readcsv(csv.readAll());
    return planbatch(table, loadbutton(options.buttontemplate, options.stop), options.namecolumn);
}

int batch(const Options &options, std::FILE *err)
{
    const BatchPlan plan = planfrom(options);
    int status = plan.skipped.isEmpty() ? allwritten : somethingfound;
    for (const SkippedRow &skipped : plan.skipped)
        say(err, u"%1: row %2: %3; skipped"_s.arg(options.batch).arg(skipped.row).arg(skipped.message));

    if (options.check) {
        for (const BatchButton &button : plan.buttons) {
            for (const Finding &finding : checkbutton(button.settings)) {
                say(err,
                    u"%1: row %2: %3: %4"_s.arg(options.batch).arg(button.row).arg(finding.field, finding.message));
                status = somethingfound;
            }
        }
        return status;
    }

    if (!QDir().mkpath(options.outdir)) {
        throw FileError(u"Could not make the folder “%1”."_s.arg(options.outdir), options.outdir, u"cannot create"_s);
    }
    const QDir folder(options.outdir);
    for (const BatchButton &button : plan.buttons) {
        if (const QString missing = missingfield(button.settings); !missing.isEmpty()) {
            say(err,
                u"%1: row %2: the required field %3 is empty; skipped"_s.arg(options.batch)
                    .arg(button.row)
                    .arg(missing));
            status = somethingfound;
            continue;
        }
        writefile(folder.filePath(button.filename), buttoncode(button.settings));
    }
    return status;
}

} // namespace

int runcommand(const Options &options, std::FILE *out, std::FILE *err)
{
    try {
        if (!options.batch.isEmpty())
            return batch(options, err);
        return options.check ? checkone(options, err) : generateone(options, out, err);
    } catch (const FileError &error) {
        say(err, u"quorvane-code: %1"_s.arg(error.message()));
    } catch (const CsvError &error) {
        const QString where = error.row() > 0 ? u"row %1: "_s.arg(error.row()) : QString();
        say(err,
            u"quorvane-code: %1: %2%3; nothing was written"_s.arg(options.batch, where,
                                                                  QString::fromUtf8(error.what())));
    } catch (const BatchError &error) {
        say(err, u"quorvane-code: %1: %2; nothing was written"_s.arg(options.batch, QString::fromUtf8(error.what())));
    }
    return failed;
}

} // namespace test
