#include "app/helpers/file_upload_box.h"

#include "app/helpers/custom_media_widget.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/svg_picture.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

class DashedUploadBox : public QFrame
{
public:
    explicit DashedUploadBox(int height) { setFixedHeight(height); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(ThemeHelper::withOpacity(ThemeHelper::roles().primary, 0.5), 2,
                 Qt::CustomDashLine);
        pen.setDashPattern({3, 3}); // 6 and 6 at a width of 2
        p.setPen(pen);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

void clearUploadLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QWidget *pickedPreview(const QString &picked)
{
    if (picked.isEmpty()) {
        // In the text colour of the mode: a black clip on a dark form would not show.
        auto *icon = new SvgPicture(u":/assets/icons/attach_file.svg"_s, QSize(50, 50));
        icon->setTint([] { return ThemeHelper::roles().text; });
        return icon;
    }
    if (FileExtensionChecker::isImage(picked)) {
        auto *image = new QLabel;
        image->setPixmap(QPixmap(picked).scaled(100, 100, Qt::KeepAspectRatioByExpanding,
                                                Qt::SmoothTransformation));
        image->setFixedSize(100, 100);
        return image;
    }
    // A file that is no picture shows as the card it will be once stored.
    MediaModel file;
    file.extension = FileExtensionChecker::getExtension(picked);
    file.originalName = QFileInfo(picked).fileName();
    return getMediaWidget(file);
}

QString capitalised(const QString &name)
{
    return name.isEmpty() ? name : name.at(0).toUpper() + name.mid(1);
}

} // namespace

namespace file_upload {

QWidget *uploadBox(Rx<QString> &picked, BoxOptions options)
{
    auto *box = new DashedUploadBox(options.height);
    box->setObjectName(options.name + u"UploadBox"_s);
    auto *column = new QVBoxLayout(box);
    const QPointer<Rx<QString>> source(&picked);
    const auto fill = [source, column, options] {
        clearUploadLayout(column);
        const QString path = source ? source->get() : QString();
        QWidget *preview = pickedPreview(path);
        preview->setObjectName(options.name + u"PickedPreview"_s);
        column->addStretch(1);
        column->addWidget(preview, 0, Qt::AlignHCenter);
        IconButtonV2Options look;
        look.title = path.isEmpty() ? u"Select a file to upload"_s : u"Upload"_s;
        look.onTap = path.isEmpty() ? options.pick : options.upload;
        auto *button = new IconButtonV2(look);
        button->setObjectName(options.name + u"UploadButton"_s);
        column->addWidget(button, 0, Qt::AlignHCenter);
        column->addStretch(1);
    };
    fill();
    QObject::connect(&picked, &RxBase::changed, box, fill);
    return box;
}

QWidget *attachmentColumn(RxList<MediaModel> &files, const QString &name)
{
    auto *holder = new QWidget;
    holder->setObjectName(name + u"Attachments"_s);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const QPointer<RxList<MediaModel>> source(&files);
    const auto fill = [source, column, name] {
        clearUploadLayout(column);
        if (!source)
            return;
        const QList<MediaModel> stored = source->get();
        for (qsizetype i = 0; i < stored.size(); ++i) {
            auto *cell = new QWidget;
            auto *stack = new QGridLayout(cell);
            stack->setContentsMargins(0, 0, 0, 0);
            auto *card = new CustomMediaWidget(stored.at(i), true);
            card->setObjectName(name + u"Attachment"_s);
            IconButtonV2Options look;
            look.icon = u":/assets/icons/close.svg"_s;
            look.iconColor = ThemeHelper::roles().onPrimary;
            look.bgColor = ThemeHelper::roles().danger;
            look.radius = 12;
            // The file leaves the list; nothing is sent until the dialog's Save.
            look.onTap = [source, i] {
                if (source && i < source->size())
                    source->removeAt(i);
            };
            auto *remove = new IconButtonV2(look);
            remove->setObjectName(u"remove"_s + capitalised(name) + u"Attachment"_s);
            remove->setToolTip(u"Remove"_s);
            remove->setFixedSize(24, 24);
            stack->addWidget(card, 0, 0);
            stack->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignRight);
            column->addWidget(cell);
        }
    };
    fill();
    QObject::connect(&files, &RxBase::changed, holder, fill);
    return holder;
}

QCoro::Task<api::Result<MediaModel>> store(QString folder, QString file)
{
    boost::json::object fields;
    fields["folder"] = folder.toStdString();
    const QString form = QString::fromStdString(boost::json::serialize(fields));
    api::Result<MediaModel> stored = co_await MediaFilervices::imageUpload(form, file);
    if (!stored)
        api::failureToast(stored.error(), media_failures::told());
    co_return stored;
}

} // namespace file_upload
