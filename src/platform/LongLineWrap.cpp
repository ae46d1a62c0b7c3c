#include "LongLineWrap.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace orv {

namespace {

// No line of a text box is this many characters wide, and below it the slow layout is quick.
constexpr int kLongWord = 2000;

bool hasLongWord(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= kLongWord) {
            continue;
        }
        const QString text = block.text();
        int run = 0;
        for (const QChar c : text) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > kLongWord) {
                return true;
            }
        }
    }
    return false;
}

// The box lays a changed line out as soon as the text changes, before any signal says so: the
// wrap mode is chosen here, with the new text in the document and before the layout.
class LongWordLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        if (!m_choosing) {
            const QTextOption::WrapMode wanted =
                hasLongWord(*document()) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
            QTextOption option = document()->defaultTextOption();
            if (option.wrapMode() != wanted && option.wrapMode() != QTextOption::NoWrap) {
                option.setWrapMode(wanted);
                m_choosing = true;
                document()->setDefaultTextOption(option); // lays the whole text out again
                m_choosing = false;
            }
        }
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    bool m_choosing = false;
};

} // namespace

void wrapLongWordsAnywhere(QPlainTextEdit *edit)
{
    auto *document = new QTextDocument(edit);
    document->setDocumentLayout(new LongWordLayout(document));
    document->setDefaultFont(edit->font());
    document->setPlainText(edit->toPlainText());
    edit->setDocument(document);
}

} // namespace orv
