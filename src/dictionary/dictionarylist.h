#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The lines of a dictionary file in file order.
//
// All lines live in one shared text buffer and each row is a span into it, so that a
// dictionary of a million lines is read, inverted and shown without a million allocations.
class DictionaryList
{
public:
    DictionaryList() = default;

    // Splits text at CR LF, LF or CR (each ends one line); the last line needs no end.
    static DictionaryList fromText(const QString &text);

    qsizetype count() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    QStringView line(qsizetype row) const;
    QString lineText(qsizetype row) const { return line(row).toString(); }
    QStringList lines() const;

    // Rows 2k and 2k+1 change places; a last row that belongs to no pair is dropped.
    DictionaryList inverted() const;

    friend bool operator==(const DictionaryList &a, const DictionaryList &b)
    {
        return a.lines() == b.lines();
    }

private:
    struct Row
    {
        qsizetype start;
        qsizetype length;
    };

    QString m_text;
    QList<Row> m_rows;
};
