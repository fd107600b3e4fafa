// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/entrydetailsview.h"

#include <QDir>
#include <QEvent>
#include <QImageReader>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

namespace {

constexpr int gap = 12; // between the statistics' text and the panel
constexpr int padding = 4;
// The panel needs at least this width and smallestHeight, or place hides it.
constexpr int smallestWidth = 140;
constexpr int smallestHeight = 48;
// A picture larger than this is not read at all: its pixels alone would take hundreds of MB.
constexpr qint64 largestPicture = 100'000'000;

} // namespace

// As a child of the viewport the panel shares its coordinates, which place relies on, and is
// deleted with it. Mouse events pass through to the text below. It stays hidden until setDetails
// gives it something to show.
EntryDetailsView::EntryDetailsView(QPlainTextEdit *statistics)
    : QWidget(statistics->viewport())
    , m_statistics(statistics)
{
    setObjectName(QStringLiteral("entryDetails"));
    setAccessibleName(tr("What the dictionary knows about the word"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont small = statistics->font();
    small.setPixelSize(13);
    setFont(small);
    statistics->viewport()->installEventFilter(this);
    hide();
}

// Uses the answer's texts only, one line for each that is not empty. An empty result tells place
// and pictureBox that there are only pictures to show.
QString EntryDetailsView::description(const std::optional<PairRiches> &details)
{
    if (!details)
        return {};
    const TranslationDetails &answer = details->answer;
    QStringList lines;
    if (!answer.pronunciation.isEmpty())
        lines.append(tr("Pronounced [%1]").arg(answer.pronunciation));
    if (!answer.comment.isEmpty())
        lines.append(answer.comment);
    if (!answer.paraphrase.isEmpty())
        lines.append(tr("Meaning: %1").arg(answer.paraphrase));
    if (!answer.example.isEmpty())
        lines.append(tr("Example: %1").arg(answer.example));
    return lines.join(u'\n');
}

// Gives an absolute path, or an empty string for what is not a local file. A relative path is
// taken from the folder, or from the current directory when the folder is empty; an absolute path
// stays as it is.
QString EntryDetailsView::localFilePath(const QString &given, const QString &folder)
{
    if (given.isEmpty())
        return {};
    const QUrl url(given);
    // Nothing is fetched: a picture elsewhere than in a file shows nothing.
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1)
        return url.isLocalFile() ? url.toLocalFile() : QString();
    return QDir(folder.isEmpty() ? QDir::currentPath() : folder).absoluteFilePath(given);
}

QImage EntryDetailsView::readPicture(const QString &path, const QSize &box)
{
    if (path.isEmpty() || box.isEmpty())
        return {};
    QImageReader reader(path);
    // Asks for the size before any pixels are decoded, so the limit works before the memory is
    // spent. A format that does not tell its size shows no picture.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > largestPicture)
        return {};
    // Read at the size shown: a decoder that can scales while it decodes, and no full-size
    // copy is kept.
    reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

void EntryDetailsView::setDetails(const std::optional<PairRiches> &details)
{
    if (details == m_details)
        return;
    m_details = details;
    m_text = description(details);
    // Forgetting path and box as well as the image makes loadPictures read the files again for the
    // new details.
    for (Picture &picture : m_pictures)
        picture = Picture();
    setAccessibleDescription(m_text);
    place();
}

// Counts the pictures actually read; one that is named but could not be read does not count.
int EntryDetailsView::pictureCount() const
{
    int count = 0;
    for (const Picture &picture : m_pictures)
        count += picture.image.isNull() ? 0 : 1;
    return count;
}

// The box for each picture, taken from the panel's present size, so setGeometry must come first.
// At 300 by 108 with text and two pictures, the room is 150 - 8 = 142 and each box 142 / 2 - 4 =
// 67 wide and 100 high.
QSize EntryDetailsView::pictureBox() const
{
    const int side = height() - 2 * padding;
    const int pictures = (m_details && !m_details->question.image.isEmpty() ? 1 : 0)
        + (m_details && !m_details->answer.image.isEmpty() ? 1 : 0);
    if (pictures == 0 || side <= 0)
        return {};
    // Side by side, with half the panel left for the texts when there are some.
    const int room = (m_text.isEmpty() ? width() : width() / 2) - 2 * padding;
    return QSize(std::max(1, room / pictures - padding), side);
}

void EntryDetailsView::loadPictures()
{
    if (!m_details)
        return;
    const QSize box = pictureBox();
    const std::array<QString, 2> given { m_details->answer.image, m_details->question.image };
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        Picture &picture = m_pictures.at(i);
        const QString path = localFilePath(given.at(i), m_details->folder);
        // A picture that could not be read is remembered too, and is not tried again until its
        // path or the box changes.
        if (picture.path == path && picture.box == box)
            continue; // read once for this size
        picture.path = path;
        picture.box = box;
        picture.image = readPicture(path, box);
    }
}

// Right of the longest line of the statistics, or under their last line when that leaves
// more; hidden where neither is room enough.
void EntryDetailsView::place()
{
    if (!m_details
        || (m_text.isEmpty() && m_details->answer.image.isEmpty()
            && m_details->question.image.isEmpty())) {
        hide();
        return;
    }
    const QWidget *viewport = m_statistics->viewport();
    const qreal margin = m_statistics->document()->documentMargin();
    qreal right = 0;
    int bottom = 0;
    for (QTextBlock block = m_statistics->document()->begin(); block.isValid();
         block = block.next()) {
        // Empty lines are passed over, so blank lines at the end do not push the lower place
        // further down.
        if (block.text().isEmpty())
            continue;
        const QTextLayout *layout = block.layout();
        for (int line = 0; line < layout->lineCount(); ++line)
            right = std::max(right, layout->lineAt(line).naturalTextWidth());
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        bottom = std::max(bottom, m_statistics->cursorRect(end).bottom());
    }
    // With a margin of 4 and a longest line of 150 the panel starts at 166. In a viewport of 400
    // by 120 that leaves 230 by 112, which is enough.
    const int left = int(std::ceil(margin + right)) + gap;
    const QRect beside(left, padding, viewport->width() - left - padding,
                       viewport->height() - 2 * padding);
    const QRect below(padding, bottom + padding, viewport->width() - 2 * padding,
                      viewport->height() - bottom - 2 * padding);
    const bool besideFits = beside.width() >= smallestWidth && beside.height() >= smallestHeight;
    const bool belowFits = below.width() >= smallestWidth && below.height() >= smallestHeight;
    if (!besideFits && !belowFits) {
        hide();
        return;
    }
    // The place beside the text wins whenever it is large enough, even if the one below is larger.
    QRect room = besideFits ? beside : below;
    // The full room is set before loading and narrowed only afterwards. The next call therefore
    // finds the same box in the same viewport and does not read the files again.
    setGeometry(room);
    loadPictures();
    if (m_text.isEmpty()) {
        // Pictures alone take only their own room; none that can be shown, none at all.
        int width = padding;
        // Pictures 67 and 80 wide give 4 + 71 + 84 = 159. A width still equal to the padding means
        // that none could be read.
        for (const Picture &picture : m_pictures)
            width += picture.image.isNull() ? 0 : picture.image.width() + padding;
        if (width == padding) {
            hide();
            return;
        }
        room.setWidth(width);
        setGeometry(room);
    }
    show();
    update();
}

bool EntryDetailsView::eventFilter(QObject *watched, QEvent *event)
{
    // Both places are worked out from the viewport's size, so a resize places the panel anew. The
    // event is passed on, and the text still gets it.
    if (watched == m_statistics->viewport() && event->type() == QEvent::Resize && m_details)
        place();
    return QWidget::eventFilter(watched, event);
}

void EntryDetailsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 240));
    painter.setPen(palette().color(QPalette::Active, QPalette::Mid));
    // A one-pixel outline reaches one pixel beyond its rect to the right and below, hence the
    // smaller rect.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    int x = padding;
    for (const Picture &picture : m_pictures) {
        if (picture.image.isNull())
            continue;
        painter.drawImage(
            QPoint(x, padding + (height() - 2 * padding - picture.image.height()) / 2),
            picture.image);
        x += picture.image.width() + padding;
    }
    painter.setPen(palette().color(QPalette::Active, QPalette::Text));
    // After the loop x lies past the last picture, so the text takes the width that is left, or
    // all of it when there are no pictures.
    painter.drawText(QRect(x, padding, width() - x - padding, height() - 2 * padding),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
}
