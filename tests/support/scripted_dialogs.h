/*
 * Replaces real dialogs with ones that return at once. Each box is recorded first, then whileOpen
 * runs, and only then is the answer read, so the hook can inspect the box and still change the
 * reply.
 */
#pragma once

#include "platform/dialogs.h"

#include <functional>

/// Dialogs that answer as a test has told them to, and remember what they showed.
class ScriptedDialogs final : public Dialogs {
public:
    struct Box {
        QString title;
        QString text;
    };

    void showMessage(QWidget*, const QString& title, const QString& text) override
    {
        messages += Box{title, text};
        whileOpen();
    }

    QString askForText(QWidget*, const QString& title, const QString& prompt) override
    {
        prompts += Box{title, prompt};
        whileOpen();
        return typedText;
    }

    std::optional<QString> askForFile(QWidget*, const FileRequest& request) override
    {
        lastRequest = request;
        whileOpen();
        return chosenFile;
    }

    void beep() override { ++beeps; }

    QString typedText = "Ann";
    // Stays empty to act as a player who chooses no file.
    std::optional<QString> chosenFile;
    // Does nothing by default. It must stay callable, since calling an empty std::function throws.
    std::function<void()> whileOpen = [] {};

    QList<Box> messages;
    QList<Box> prompts;
    FileRequest lastRequest;
    int beeps = 0;
};
