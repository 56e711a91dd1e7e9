/*
 * Checks the texts of a translation against their sources and gives a line of text for each fault.
 * faultsIn() looks at one message at a time and compares what it counts in the source with the
 * same counts in each translated form. missingFrom() compares two lists by a key of context,
 * source and comment. Neither keeps state or changes its input; an empty result means that nothing
 * was found.
 */
#include "translationfaults.h"

#include <QRegularExpression>
#include <QSet>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The placeholders QString::arg() and tr()'s count fill in, once each.
QStringList placeholders(const QString &text)
{
    // The captured part leaves out the L, so "%L1" and "%1" count as the same placeholder; "%0" is
    // none.
    static const QRegularExpression placeholder(u"%L?([1-9][0-9]?|n)"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured(1));
    // A QSet has no fixed order, so the list is sorted before two of them are compared.
    QStringList sorted(found.begin(), found.end());
    sorted.sort();
    return sorted;
}

// How many access keys a control's text marks: "&" before a letter or a
// digit ("&&" is an ampersand).
qsizetype accessKeys(const QString &text)
{
    qsizetype keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Skips both halves of the pair: "&&File" marks no key, "&&&File" marks one.
        if (text[i + 1] == u'&')
            ++i;
        else if (text[i + 1].isLetterOrNumber())
            ++keys;
    }
    return keys;
}

QString named(const TsMessage &message)
{
    return u"%1: “%2”"_s.arg(message.context, message.source);
}

QString key(const TsMessage &message)
{
    // The separator keeps "ab" + "c" apart from "a" + "bc".
    return message.context + u'\x1f' + message.source + u'\x1f' + message.comment;
}

} // namespace

QStringList faultsIn(const QList<TsMessage> &translation)
{
    QStringList faults;
    for (const TsMessage &message : translation) {
        if (!message.type.isEmpty()) {
            faults.append(u"%1 is %2"_s.arg(named(message), message.type));
            // An unfinished text gets this one line; its content is not checked.
            continue;
        }
        if (message.translations.isEmpty())
            faults.append(u"%1 has no translation"_s.arg(named(message)));
        for (const QString &text : message.translations) {
            if (text.isEmpty()) {
                faults.append(u"%1 has an empty translation"_s.arg(named(message)));
                continue;
            }
            if (placeholders(text) != placeholders(message.source))
                faults.append(u"%1 has the placeholders %2 in “%3”"_s.arg(named(message),
                                                                          placeholders(text).join(u", "_s), text));
            if (text.count(u'\n') != message.source.count(u'\n'))
                faults.append(u"%1 has %2 line breaks in “%3”"_s.arg(named(message)).arg(text.count(u'\n')).arg(text));
            if (accessKeys(text) != accessKeys(message.source))
                faults.append(u"%1 has %2 access keys in “%3”"_s.arg(named(message)).arg(accessKeys(text)).arg(text));
        }
    }
    return faults;
}

QStringList missingFrom(const QList<TsMessage> &translation, const QList<TsMessage> &sources)
{
    QSet<QString> held;
    for (const TsMessage &message : translation)
        held.insert(key(message));
    QStringList missing;
    for (const TsMessage &message : sources) {
        if (!held.contains(key(message)))
            missing.append(u"%1 is not in the translation"_s.arg(named(message)));
    }
    return missing;
}

} // namespace test
