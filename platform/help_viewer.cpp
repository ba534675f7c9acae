/*
 * Shows a Markdown help file in a read-only page that fills the window. HelpViewer::showFile()
 * reads the file line by line up to a limit, then shows either the formatted text or a plain
 * message saying why there is none. spaceOut() has to run after the Markdown is set, since it
 * changes the blocks which that creates.
 */
#include "platform/help_viewer.h"

#include "platform/text_file.h"

#include <QShortcut>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr Font pageFont{.points = 10.5};
constexpr int pageMargin = 20;
constexpr int headingGap = 16;
constexpr int paragraphGap = 6;

/// Many times any help that a person would write, and still quick to lay out.
constexpr qsizetype mostCharacters = 20'000;
constexpr int mostLines = 500;

/// Shows text only: a picture named in the file could be any file at all, a pipe included.
class Page final : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    QVariant loadResource(int, const QUrl&) override
    {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
};

bool isText(const QString& text)
{
    // Tabs and line breaks count as spaces and pass; a null character, for one, does not. An empty
    // text passes.
    return std::ranges::none_of(text, [](QChar c) { return c < QChar(' ') && !c.isSpace(); });
}

/// Qt sets headings and paragraphs hard against the text above them.
void spaceOut(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Starts from the block's own format, since setBlockFormat() replaces all of it, heading
        // level included.
        QTextBlockFormat format = block.blockFormat();
        // Each line of a code block is a block of its own, and margins would pull the lines apart.
        if (format.hasProperty(QTextFormat::BlockCodeLanguage))
            continue;
        format.setTopMargin(format.headingLevel() > 0 ? headingGap : paragraphGap);
        format.setBottomMargin(paragraphGap);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

} // namespace

HelpViewer::HelpViewer(QWidget* owner) : Form(owner, {.clientArea = {0, 0, 9000, 7800}}), page(new Page(surface))
{
    page->setAccessibleName("Help");
    page->setReadOnly(true);
    page->setUndoRedoEnabled(false);
    page->setFont(pageFont.toQt());
    page->setFrameShape(QFrame::NoFrame);
    page->document()->setDocumentMargin(pageMargin);

    auto* layout = new QVBoxLayout(surface);
    layout->setContentsMargins({});
    layout->addWidget(page);
    // Closing emits closed(), on which an OnDemand holder lets go of the window.
    new QShortcut(QKeySequence::Cancel, this, [this] { close(); });
}

void HelpViewer::showFile(const QString& path)
{
    LineReader reader(path);
    QString text;
    int lineCount = 0;
    while (const auto line = reader.next()) {
        text += *line + '\n';
        // The 501st line, or a text grown past 20,000 characters, ends the reading. The blank line
        // before the note makes it a paragraph of its own.
        if (text.size() > mostCharacters || ++lineCount > mostLines) {
            text = text.left(mostCharacters) + "\n\n*The rest of this file is too long to show.*";
            break;
        }
    }

    if (reader.failed()) {
        page->setPlainText("The help file " + path + " is missing or cannot be read.");
    } else if (!isText(text)) {
        // Set as plain text, so that no character of the path is taken for Markdown.
        page->setPlainText("The help file " + path + " is not a text file.");
    } else {
        page->document()->setMarkdown(text, {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
        spaceOut(page->document());
    }
    page->moveCursor(QTextCursor::Start);
}
