#pragma once

#include <QListView>

// ListBox1: the dictionary's lines, one uniform row each.
//
// Typing into the list does not search it: a search scans every row from the current one,
// and nothing that grows with the dictionary may run per keystroke.
class DictionaryListView : public QListView
{
    Q_OBJECT

public:
    explicit DictionaryListView(QWidget *parent = nullptr);

    void keyboardSearch(const QString &search) override;
};
