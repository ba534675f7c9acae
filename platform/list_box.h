#pragma once

#include "platform/twips.h"

#include <QListWidget>

/// A list of texts, of which at most one is selected.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    /// `name` is what a screen reader calls it.
    ListBox(QWidget* parent, const QString& name, Twips place);

    /// The row of the selected entry, or -1.
    int ListIndex() const;

    /// Adds an entry at its alphabetical place, case ignored.
    void addSorted(const QString& text);

    /// Removes an entry and leaves none selected.
    void removeEntry(int row);

    QStringList entries() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
