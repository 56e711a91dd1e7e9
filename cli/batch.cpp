#include "batch.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <variant>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// What a column of the header sets: a field, or the button type.
struct Column
{
    QString ButtonSettings::*field = nullptr;
    bool type = false;
};

QList<Column> columnsof(const QStringList &header)
{
    QList<Column> columns;
    for (const QString &name : header) {
        if (header.count(name) > 1)
            throw BatchError(u"the column “%1” appears twice in the header row"_s.arg(name).toStdString());
        if (name == u"type") {
            columns.append({nullptr, true});
            continue;
        }
        Column column;
        for (const SettingsField &field : settingsfields) {
            if (field.name == name)
                column.field = field.text;
        }
        if (!column.field)
            throw BatchError(u"the column “%1” names no field of a button"_s.arg(name).toStdString());
        columns.append(column);
    }
    return columns;
}

std::optional<ButtonType> typefromword(const QString &word)
{
    if (word == u"one")
        return ButtonType::one;
    if (word == u"cart")
        return ButtonType::cart;
    if (word == u"sub")
        return ButtonType::sub;
    return std::nullopt;
}

// The button of one row, or why the row makes none.
std::variant<BatchButton, QString> buttonofrow(const CsvRecord &record, const QStringList &header,
                                               const QList<Column> &columns, const ButtonSettings &templatesettings,
                                               qsizetype namecolumn)
{
    BatchButton button{record.row, {}, templatesettings};
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString &value = record.fields.at(i);
        if (value.contains(u'\r') || value.contains(u'\n'))
            return u"%1 holds a line break, which no button file can hold"_s.arg(header.at(i));
        if (columns.at(i).type) {
            const std::optional<ButtonType> type = typefromword(value);
            if (!type)
                return u"type “%1” is none of one, cart, sub"_s.arg(value);
            button.settings.type = *type;
        } else {
            button.settings.*columns.at(i).field = value;
        }
    }
    button.filename = buttonfilename(record.fields.at(namecolumn));
    if (button.filename.isEmpty())
        return u"%1 gives no file name"_s.arg(header.at(namecolumn));
    return button;
}

} // namespace

QString buttonfilename(const QString &text)
{
    QString name;
    for (const QChar c : text)
        name.append(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' ? c : u'_');
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QString() : name + u".txt"_s;
}

BatchPlan planbatch(const CsvTable &table, const ButtonSettings &templatesettings, const QString &namecolumn)
{
    const QList<Column> columns = columnsof(table.header);
    const qsizetype namecolumnindex = table.header.indexOf(namecolumn);
    if (namecolumnindex < 0)
        throw BatchError(u"the header row has no column “%1” to name the files after"_s.arg(namecolumn).toStdString());

    BatchPlan plan;
    QHash<QString, QList<int>> rowsbyname;
    for (const CsvRecord &record : table.records) {
        auto result = buttonofrow(record, table.header, columns, templatesettings, namecolumnindex);
        if (const auto *why = std::get_if<QString>(&result)) {
            plan.skipped.append({record.row, *why});
            continue;
        }
        auto &button = std::get<BatchButton>(result);
        rowsbyname[button.filename].append(button.row);
        plan.buttons.append(std::move(button));
    }

    // Two rows for one file: neither is written, rather than one overwriting the other.
    const auto clash = [&rowsbyname](const BatchButton &button) { return rowsbyname[button.filename].size() > 1; };
    for (const BatchButton &button : std::as_const(plan.buttons)) {
        if (!clash(button))
            continue;
        QStringList others;
        for (int row : rowsbyname[button.filename]) {
            if (row != button.row)
                others.append(QString::number(row));
        }
        plan.skipped.append(
            {button.row, u"its file %1 is also the file of row %2"_s.arg(button.filename, others.join(u", "_s))});
    }
    plan.buttons.removeIf(clash);
    std::sort(plan.skipped.begin(), plan.skipped.end(),
              [](const SkippedRow &a, const SkippedRow &b) { return a.row < b.row; });
    return plan;
}

} // namespace test
