// The help shows one example of each file format; they must be the very
// files the program writes.
#include "qtprinters.h"
#include "testfiles.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The <pre> blocks of the page, as the text they show, every line ended by CR LF.
QList<QByteArray> examples(const char *page)
{
    const QString html
        = QString::fromUtf8(testsupport::readBytes(QStringLiteral(QUORVANE_HELP_DIR "/") + QString::fromUtf8(page)));
    static const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    QList<QByteArray> blocks;
    for (const QRegularExpressionMatch &match : pre.globalMatch(html)) {
        QString text = match.captured(1);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        text.append(u'\n').replace(u'\n', QStringLiteral("\r\n"));
        blocks.append(text.toUtf8());
    }
    return blocks;
}

TEST(Help, ShowsTheFilesTheProgramWrites)
{
    const QList<QByteArray> blocks = examples("files.html");
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks.at(0), testsupport::golden("one-item.txt"));
    EXPECT_EQ(blocks.at(1), testsupport::golden("garden-club.vok"));
}

} // namespace
