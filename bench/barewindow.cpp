// The floor for the window figures: the same control tree as the program's window (same widget
// kinds and counts, captions, fonts, colours and geometry) with no behaviour at all. It reads
// no dictionary, icon or login name and connects nothing. With --load it shows a dictionary
// the plain way: one QString per line in a QStringListModel under a uniform-row QListView.

#include "windowprobe.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int settleMilliseconds = 200;

const QColor lightGreen(164, 247, 159);
const QColor moneyGreen(192, 220, 192);

QFont pixelFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QVBoxLayout *fillingLayout(QWidget *parent)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QFrame *panel(const QColor &colour)
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fillBackground(frame, colour);
    return frame;
}

template<typename Button> Button *button(const char *text, QWidget *parent, const QRect &geometry)
{
    auto *button = new Button(parent);
    button->setText(QString::fromLatin1(text));
    button->setGeometry(geometry);
    return button;
}

QLabel *questionPanel()
{
    auto *label = new QLabel(QStringLiteral("unknown word"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(pixelFont(19, true));
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    fillBackground(label, lightGreen);
    return label;
}

QSplitter *splitter(Qt::Orientation orientation, QWidget *first, int firstSize, QWidget *rest)
{
    auto *splitter = new QSplitter(orientation);
    splitter->setHandleWidth(8);
    splitter->addWidget(first);
    splitter->addWidget(rest);
    splitter->setSizes({ firstSize, QWIDGETSIZE_MAX });
    return splitter;
}

QGroupBox *statisticsFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Statistics"));
    frame->setFont(pixelFont(16));
    fillBackground(frame, lightGreen);
    auto *memo = new QPlainTextEdit;
    memo->setFont(pixelFont(19));
    fillingLayout(frame)->addWidget(memo);
    return frame;
}

struct BareWindow
{
    QWidget window;
    QListView *list = nullptr;
    QStringListModel *model = nullptr;

    BareWindow()
    {
        window.setWindowTitle(QStringLiteral("Glosso"));
        window.setFont(pixelFont(11));
        auto *panel1 = new QWidget;
        fillingLayout(&window)->addWidget(panel1);
        auto *pages = new QTabWidget;
        pages->setFont(pixelFont(16));
        pages->addTab(optionsPage(), QStringLiteral("Options"));
        pages->addTab(writePage(), QStringLiteral("Write Test"));
        pages->addTab(choicePage(), QStringLiteral("Multiple Choice Test"));
        auto *help = new QWidget;
        fillingLayout(help)->addWidget(new QPlainTextEdit);
        pages->addTab(help, QStringLiteral("Help"));
        auto *status = new QStatusBar;
        status->setFixedHeight(19);
        status->showMessage(QStringLiteral("Default Dictionary"));
        QVBoxLayout *layout = fillingLayout(panel1);
        layout->addWidget(pages);
        layout->addWidget(status);
        (new QMenu(&window))->addAction(QStringLiteral("Add pair"));
        window.move(205, 116);
        window.resize(685, 353);
    }

    QWidget *optionsPage()
    {
        auto *page = new QWidget;
        auto *frame = new QGroupBox(QStringLiteral("Options"));
        fillBackground(frame, lightGreen);
        fillingLayout(page)->addWidget(frame);
        QFrame *left = panel(moneyGreen);
        button<QPushButton>("Load", left, QRect(8, 8, 137, 25));
        (new QLabel(QStringLiteral("Effectivity"), left))->setGeometry(8, 40, 137, 21);
        auto *bar = new QProgressBar(left);
        bar->setGeometry(8, 64, 137, 17);
        bar->setTextVisible(false);
        button<QToolButton>("Inverse", left, QRect(16, 88, 113, 33));
        QFrame *right = panel(window.palette().color(QPalette::Window));
        list = new QListView;
        list->setFont(pixelFont(11));
        list->setUniformItemSizes(true);
        model = new QStringListModel(list);
        list->setModel(model);
        fillingLayout(right)->addWidget(list);
        fillingLayout(frame)->addWidget(splitter(Qt::Horizontal, left, 151, right));
        return page;
    }

    QWidget *writePage()
    {
        auto *page = new QWidget;
        QLabel *question = questionPanel();
        button<QToolButton>("", question, QRect(4, 4, 61, 25));
        button<QToolButton>("", question, QRect(552, 4, 61, 25))->setFont(pixelFont(16, true));
        QFrame *row = panel(lightGreen);
        (new QLineEdit(QStringLiteral("type your translation here"), row))
            ->setGeometry(8, 5, 169, 27);
        button<QPushButton>("check", row, QRect(184, 8, 49, 25));
        button<QToolButton>("Length", row, QRect(240, 8, 49, 25));
        button<QToolButton>("First L", row, QRect(304, 8, 49, 25));
        button<QPushButton>("Next", row, QRect(368, 8, 49, 25));
        QSplitter *lower = splitter(Qt::Vertical, row, 40, statisticsFrame());
        fillingLayout(page)->addWidget(splitter(Qt::Vertical, question, 33, lower));
        return page;
    }

    QWidget *choicePage()
    {
        auto *page = new QWidget;
        QLabel *question = questionPanel();
        button<QToolButton>("", question, QRect(4, 4, 61, 25));
        button<QToolButton>("", question, QRect(592, 4, 61, 25))->setFont(pixelFont(16, true));
        QFrame *row = panel(lightGreen);
        const std::array<QRect, 4> places { QRect(8, 6, 97, 27), QRect(112, 6, 105, 27),
                                            QRect(224, 6, 97, 27), QRect(328, 6, 89, 27) };
        const std::array<const char *, 4> captions { "choice 1", "choice 2", "choice 3",
                                                     "choice 4" };
        for (std::size_t i = 0; i < places.size(); ++i)
            button<QPushButton>(captions.at(i), row, places.at(i))->setFont(pixelFont(16, true));
        QSplitter *lower = splitter(Qt::Vertical, row, 40, statisticsFrame());
        fillingLayout(page)->addWidget(splitter(Qt::Vertical, question, 33, lower));
        return page;
    }
};

// The plain way: the whole file, decoded, one QString per line.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    const ProbeClock::time_point start = ProbeClock::now();
    const double startCpu = ProcessCpuMilliseconds();
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);

    const QString loadPath = LoadPathArgument();

    BareWindow bare;
    long long rssBefore = 0;
    bool peakReset = false;
    ProbeClock::time_point loadStart;
    double loadStartCpu = 0;
    auto listPainted = [&] {
        PrintFigure("load_ms", MillisecondsSince(loadStart));
        PrintFigure("load_cpu_ms", ProcessCpuMilliseconds() - loadStartCpu);
        const long long peak = ProcessStatusKilobytes("VmHWM");
        PrintFigure("load_rss_before_kb", double(rssBefore));
        PrintFigure("load_peak_kb", double(peak));
        PrintFigure("load_growth_kb", double(peak - rssBefore));
        PrintFigure("load_peak_reset", peakReset ? 1 : 0);
        PrintFigure("load_rows", bare.model->rowCount());
        PrintFigure("load_scroll_maximum", bare.list->verticalScrollBar()->maximum());
        QCoreApplication::quit();
    };
    auto startLoad = [&] {
        rssBefore = ProcessStatusKilobytes("VmRSS");
        peakReset = ResetPeakMemory();
        new FirstPaintProbe(bare.list->viewport(), listPainted);
        loadStart = ProbeClock::now();
        loadStartCpu = ProcessCpuMilliseconds();
        bare.model->setStringList(readLines(loadPath));
    };
    new FirstPaintProbe(&bare.window, [&] {
        PrintFigure("first_paint_ms", MillisecondsSince(start));
        PrintFigure("first_paint_cpu_ms", ProcessCpuMilliseconds() - startCpu);
        PrintFigure("peak_kb", double(ProcessStatusKilobytes("VmHWM")));
        if (loadPath.isEmpty())
            QCoreApplication::quit();
        else
            QTimer::singleShot(settleMilliseconds, startLoad);
    });
    bare.window.show();
    return QApplication::exec();
}
