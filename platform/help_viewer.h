#pragma once

#include "platform/form.h"

class QTextEdit;

/// Shows a Markdown file, or says why it cannot.
class HelpViewer : public Form {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* owner);

    void showFile(const QString& path);

private:
    QTextEdit* page;
};
