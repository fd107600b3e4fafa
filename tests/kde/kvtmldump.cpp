// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads a KVTML file through KDE's libkeduvocdocument, as KWordQuiz and Parley do, and prints
// what that library makes of it, one fact a line, so that two files can be compared as KDE's
// reader sees them. Built on its own against Qt 5; never part of Glosso.
#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>
#include <QUrl>
#include <keduvocdocument.h>
#include <keduvocexpression.h>
#include <keduvocidentifier.h>
#include <keduvocleitnerbox.h>
#include <keduvoclesson.h>
#include <keduvoctranslation.h>
#include <keduvocwordtype.h>

namespace {

// Sorted so that the result does not depend on the order in which the library returns the links.
// The texts "hound" and "dog" give "dog,hound" either way, and an empty list gives an empty
// string.
QString textsOf(const QList<KEduVocTranslation *> &translations)
{
    QStringList texts;
    for (const KEduVocTranslation *translation : translations)
        texts.append(translation->text());
    texts.sort();
    return texts.join(QLatin1Char(','));
}

void dumpEntry(QTextStream &out, KEduVocExpression *entry)
{
    out << "  entry active=" << entry->isActive() << '\n';
    // The number printed is the library's own index for the translation, not a running count, so
    // it can be matched to the identifier lines that main prints first.
    for (const int index : entry->translationIndices()) {
        KEduVocTranslation *t = entry->translation(index);
        // The word type and the Leitner box are pointers that may be null, hence the two checks.
        // The label is printed even then, with nothing after it, so every translation line has the
        // same fields in the same order.
        out << "    " << index << " text=" << t->text() << " pregrade=" << t->preGrade()
            << " grade=" << t->grade() << " count=" << t->practiceCount()
            << " errors=" << t->badCount() << " date=" << t->practiceDate().toString(Qt::ISODate)
            << " comment=" << t->comment() << " pronunciation=" << t->pronunciation()
            << " wordtype=" << (t->wordType() ? t->wordType()->name() : QString())
            << " leitner=" << (t->leitnerBox() ? t->leitnerBox()->name() : QString())
            << " synonyms=" << textsOf(t->synonyms()) << " antonyms=" << textsOf(t->antonyms())
            << " falsefriends=" << textsOf(t->falseFriends()) << '\n';
    }
}

// Prints a container's own entries before it descends, so each entry belongs to the nearest lesson
// line above it. The caller builds the path: the root has an empty one, its child A prints as "/A"
// and A's child B as "/A/B".
void dumpContainer(QTextStream &out, KEduVocContainer *container, const QString &path)
{
    out << "lesson " << path << " inpractice=" << container->inPractice() << '\n';
    for (KEduVocExpression *entry : container->entries())
        dumpEntry(out, entry);
    for (KEduVocContainer *child : container->childContainers())
        dumpContainer(out, child, path + QLatin1Char('/') + child->name());
}

} // namespace

// Returns 2 for a wrong call, 1 when the library cannot load the file and 0 after a full dump.
// Messages go to stderr, which leaves stdout to the facts being compared.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: kvtmldump FILE\n";
        return 2;
    }
    KEduVocDocument document;
    const KEduVocDocument::ErrorCode error = document.open(
        QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])), KEduVocDocument::FileOpenReadOnly);
    if (error != KEduVocDocument::NoError) {
        QTextStream(stderr) << "cannot open: " << KEduVocDocument::errorDescription(error) << '\n';
        return 1;
    }
    // The stream buffers its text and flushes it when it is destroyed on return from main.
    QTextStream out(stdout);
    out << "title=" << document.title() << " author=" << document.author() << '\n';
    for (int i = 0; i < document.identifierCount(); ++i)
        out << "identifier " << i << " name=" << document.identifier(i).name()
            << " locale=" << document.identifier(i).locale() << '\n';
    dumpContainer(out, document.lesson(), QString());
    return 0;
}
