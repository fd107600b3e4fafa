// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/editing/pairchange.h"
#include "dictionary/editing/pairrows.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <functional>

// The pairs being edited as a table of questions and answers, with every change undoable.
//
// Below the last pair there is always one more row, empty, in which setting a cell adds a
// pair. Each action is one change on the undo history; the history ends at the rows the model
// was opened with. The history is kept here rather than in a QUndoStack because in Qt 6 that
// class lives in Qt Gui, and the rules of editing are Qt Core only, testable without a screen.
class PairModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        AskableRole = Qt::UserRole + 1, // false on a pair with an empty side
    };

    explicit PairModel(QObject *parent = nullptr);

    // Starts over with these lines' pairs, an empty history and nothing modified; entries, when
    // given, names the KVTML entry of each pair.
    void open(const DictionaryList &lines, const QList<qint32> &entries = {});
    // The headers; empty names stand for "Question" and "Answer".
    void setLanguages(const QString &question, const QString &answer);
    // Adds a third column, read-only: level(pair) names the level of the answer of the
    // dictionary's pair a row still holds unchanged, level(-1) that of any other row.
    void showLevels(std::function<QString(qsizetype pair)> level);
    // Adds a last column, read-only: lesson(pair, entry) names the lesson of a row, given the
    // dictionary's pair it still holds unchanged (else -1) and the KVTML entry it came from
    // (-1: a row added since).
    void showLessons(std::function<QString(qsizetype pair, qint32 entry)> lesson);

    const PairRows &rows() const { return m_rows; }
    qsizetype pairCount() const { return m_rows.count(); }
    qsizetype unaskableCount() const { return m_rows.unaskableCount(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The actions; each returns whether it changed anything.
    bool setText(qsizetype row, int column, const QString &text);
    bool insertPairAbove(qsizetype row);
    bool deletePairs(QList<qsizetype> rows);
    // Moves the rows first..first+count-1 one place up (delta -1) or down (+1).
    bool movePairs(qsizetype first, qsizetype count, qsizetype delta);
    // Rows of tab-separated cells, one a line, from row and column on: they fill the rows
    // there and add pairs past the last.
    bool paste(qsizetype row, int column, const QString &text);
    // The pairs of these rows as paste takes them.
    QString copy(QList<qsizetype> rows) const;

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    void undo();
    void redo();

    // Reads the rows off lines built from them by pairLines, which a saved dictionary holds, so
    // that the lines opened first need not be kept beside them. Nothing shown or undone changes.
    // entries, when given, are the rows' entries in the file saved.
    void readFrom(const DictionaryList &lines, const QList<qint32> &entries = {});

    // Whether the rows differ from the ones last opened or saved, as far as the history knows.
    bool isModified() const { return m_undo.size() != m_savedDepth; }
    void markSaved();

signals:
    // After every action, undo and redo.
    void changed();

private:
    // Applies the steps and gives back the change that undoes them.
    PairChange apply(const PairChange &change);
    PairStep applyStep(const PairStep &step);
    void insertAt(qsizetype at, const QList<PairRows::Row> &rows);
    QList<PairRows::Row> removeAt(qsizetype at, qsizetype count);
    // Adding and removing at the end keep the row for a new pair where it is.
    void appendRows(const QList<PairRows::Row> &rows);
    QList<PairRows::Row> removeLastRows(qsizetype count);
    void record(const PairChange &change);

    PairRows m_rows;
    QString m_questionLanguage;
    QString m_answerLanguage;
    QList<PairChange> m_undo;
    QList<PairChange> m_redo;
    // The history's depth at the last save; -1 once that state can no longer be reached.
    qsizetype m_savedDepth = 0;
    std::function<QString(qsizetype)> m_level; // of the third column, when there is one
    std::function<QString(qsizetype, qint32)> m_lesson; // of the last column, when there is one
    static qsizetype unchangedPair(const PairRows::Row &row);
    // The column the lessons are in; -1 without.
    int lessonColumn() const { return m_lesson ? (m_level ? 3 : 2) : -1; }
};
