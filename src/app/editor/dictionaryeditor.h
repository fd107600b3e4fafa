// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/sourceformat.h"

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QTimer>
#include <functional>

class PairFilter;
class PairModel;
class PairRows;
class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class QVBoxLayout;

// The modal editor of a dictionary's pairs: a table of questions and answers, a find field,
// the commands on them and the line of counts. What the rows become once it closes, and how
// they are saved, is its caller's.
class DictionaryEditor : public QDialog
{
    Q_OBJECT

public:
    // Writes the editor's pairs, asking for a name first when saveAs; true once they are saved.
    using Save = std::function<bool(bool saveAs)>;

    DictionaryEditor(const DictionaryList &lines, const SourceFormat &format, Save save,
                     QWidget *parent = nullptr);

    const PairModel &pairs() const { return *m_pairs; }
    PairModel &pairs() { return *m_pairs; }
    // Whether a save succeeded while the editor was open.
    bool savedAny() const { return m_savedAny; }
    // The title names the dictionary's file, marked while there are changes not saved;
    // unsaved: the pairs opened already hold some.
    void setDocumentName(const QString &name, bool unsaved);
    // A read-only column with the level of each pair's answer, as PairModel::showLevels.
    void showLevels(std::function<QString(qsizetype pair)> level);
    // A read-only column with the lesson of each pair, as PairModel::showLessons.
    void showLessons(std::function<QString(qsizetype pair, qint32 entry)> lesson);

    // Puts row, the choice of the sides' languages, above the columns.
    void setLanguageRow(QWidget *row);
    // The user chose other languages for the sides, which the headers now name: a change.
    void languagesChosen(const QString &question, const QString &answer);
    // Whether the user chose another language for a side since the editor opened.
    bool languagesChanged() const { return m_languagesChanged; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addCommand(const QString &text, const QList<QKeySequence> &keys,
                        const QString &description, void (DictionaryEditor::*run)());
    void buildControls();
    // Source rows of the selection and of the current cell.
    QList<qsizetype> selectedRows() const;
    QModelIndex currentSourceIndex() const;
    void selectRows(qsizetype first, qsizetype count);

    void insertPair();
    void deletePairs();
    void moveUp();
    void moveDown();
    void movePairs(qsizetype delta);
    void undo();
    void redo();
    void copyPairs();
    void pastePairs();
    void findPairs();
    void save();
    void saveAs();
    void saveWith(bool asNew);
    void applyFind();
    void renderCounts();
    void renderModified();

    PairModel *m_pairs = nullptr; // the pairs being edited and their history
    PairFilter *m_filter = nullptr; // the pairs holding the text looked for
    Save m_save;
    bool m_savedAny = false;
    bool m_openedUnsaved = false; // the pairs opened held changes not saved
    QTableView *pairTable = nullptr; // the pairs, one a row, question beside answer
    QLineEdit *findEdit = nullptr; // the text the shown pairs must hold
    QLabel *countsLabel = nullptr; // how many pairs there are and how many cannot be asked
    QTimer m_findPause; // applies the text looked for once typing pauses
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QList<QAction *> m_commands; // in the order of their buttons
    QVBoxLayout *m_layout = nullptr;
    bool m_languagesChanged = false;
    bool m_languagesUnsaved = false; // chosen since opened or saved
};
