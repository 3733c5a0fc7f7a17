// Reads the compiled Windows resources (the .res file windres writes) and checks them field by
// field: which resources there are, the version information and the application icon.
#include <QFile>
#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const char *path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    return file.readAll();
}

// The little-endian value of `width` bytes at `at`; bytes past the end read as 0, so a short
// resource fails the comparisons instead of the reader.
quint32 uintAt(const QByteArray &bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (qsizetype p = at + width - 1; p >= at; --p)
        value = value << 8 | (p < bytes.size() ? static_cast<quint8>(bytes[p]) : 0u);
    return value;
}

qsizetype align4(qsizetype at) { return (at + 3) & ~qsizetype{3}; }

// Every UTF-16 unit of `bytes`, a terminating zero included.
QString utf16(const QByteArray &bytes)
{
    QString text;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
        text.append(QChar(static_cast<char16_t>(uintAt(bytes, at, 2))));
    return text;
}

// The zero-terminated UTF-16 string at `at`; `at` moves past its terminator.
QString utf16z(const QByteArray &bytes, qsizetype &at)
{
    QString text;
    while (at + 1 < bytes.size()) {
        const auto unit = static_cast<char16_t>(uintAt(bytes, at, 2));
        at += 2;
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// A resource type or name: 0xFFFF and an ordinal, or a string (returned as -1: none is wanted).
int resourceId(const QByteArray &res, qsizetype &at)
{
    if (uintAt(res, at, 2) != 0xFFFF) {
        utf16z(res, at);
        return -1;
    }
    const auto id = static_cast<int>(uintAt(res, at + 2, 2));
    at += 4;
    return id;
}

struct Resource {
    int type = 0;
    int name = 0;
    int language = 0;
    QByteArray data;
};

// The resources of a .res file, without the empty entry that opens every such file.
QList<Resource> readResources(const QByteArray &res)
{
    constexpr qsizetype smallestHeader = 32;
    QList<Resource> resources;
    qsizetype at = 0;
    while (at + smallestHeader <= res.size()) {
        const qsizetype dataSize = uintAt(res, at, 4);
        const qsizetype headerSize = uintAt(res, at + 4, 4);
        if (headerSize < smallestHeader)
            break;
        qsizetype p = at + 8;
        Resource resource;
        resource.type = resourceId(res, p);
        resource.name = resourceId(res, p);
        // After the names: data version (4 bytes), memory flags (2), language (2), ...
        resource.language = static_cast<int>(uintAt(res, align4(p) + 6, 2));
        resource.data = res.mid(at + headerSize, dataSize);
        if (resource.type != 0 || dataSize != 0)
            resources.append(resource);
        at = align4(at + headerSize + dataSize);
    }
    return resources;
}

// One block of the version information: its key, its value and the blocks inside it.
struct VersionBlock {
    qsizetype length = 0;
    int type = 0; // 1: the value is text, 0: binary
    QString key;
    QByteArray value;
    QList<VersionBlock> children;
};

VersionBlock readVersionBlock(const QByteArray &bytes, qsizetype at)
{
    VersionBlock block;
    block.length = uintAt(bytes, at, 2);
    const qsizetype valueLength = uintAt(bytes, at + 2, 2);
    block.type = static_cast<int>(uintAt(bytes, at + 4, 2));
    qsizetype p = at + 6;
    block.key = utf16z(bytes, p);
    p = align4(p);
    // A text value's length counts UTF-16 units, a binary one's bytes.
    const qsizetype valueBytes = block.type == 1 ? 2 * valueLength : valueLength;
    block.value = bytes.mid(p, valueBytes);
    p = align4(p + valueBytes);
    const qsizetype end = qMin(at + block.length, bytes.size());
    while (p + 6 <= end) {
        VersionBlock child = readVersionBlock(bytes, p);
        if (child.length == 0)
            break;
        p = align4(p + child.length);
        block.children.append(std::move(child));
    }
    return block;
}

QStringList keys(const VersionBlock &block)
{
    QStringList result;
    for (const VersionBlock &child : block.children)
        result.append(child.key);
    return result;
}

constexpr int rtIcon = 3;
constexpr int rtGroupIcon = 14;
constexpr int rtVersion = 16;
constexpr int iconId = 30001;
constexpr qsizetype iconImageOffset = 22; // where an icon file's one image starts

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

    QList<Resource> resources;
    VersionBlock version;

    QByteArray data(int type, int name) const
    {
        for (const Resource &resource : resources)
            if (resource.type == type && resource.name == name)
                return resource.data;
        return {};
    }

private slots:
    void initTestCase()
    {
        resources = readResources(readAll(KORVIX_RES_FILE));
        version = readVersionBlock(data(rtVersion, 1), 0);
    }

    void holdsExactlyTheVersionAndTheIcon()
    {
        QStringList found;
        for (const Resource &r : resources)
            found.append(u"type %1 name %2 language %3"_s.arg(r.type).arg(r.name).arg(r.language));
        found.sort();
        const QStringList wanted = {
            u"type 14 name 1 language 0"_s,
            u"type 16 name 1 language 0"_s,
            u"type 3 name 30001 language 0"_s,
        };
        QCOMPARE(found, wanted);
    }

    // The version's fixed part and the icon group's one entry, field by field.
    void fields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<quint32>("expected");
        const struct {
            const char *name;
            int type, offset, width;
            quint32 expected;
        } rows[] = {
            {"fixed signature", rtVersion, 0, 4, 0xFEEF04BD},
            {"fixed structure version", rtVersion, 4, 4, 0x00010000},
            {"fixed file version high", rtVersion, 8, 4, 0x00010000},
            {"fixed file version low", rtVersion, 12, 4, 0},
            {"fixed product version high", rtVersion, 16, 4, 0x00010000},
            {"fixed product version low", rtVersion, 20, 4, 0},
            {"fixed flags mask", rtVersion, 24, 4, 0},
            {"fixed flags", rtVersion, 28, 4, 0},
            {"fixed OS 32-bit Windows", rtVersion, 32, 4, 4},
            {"fixed type application", rtVersion, 36, 4, 1},
            {"fixed subtype", rtVersion, 40, 4, 0},
            {"fixed date high", rtVersion, 44, 4, 0},
            {"fixed date low", rtVersion, 48, 4, 0},
            {"group reserved", rtGroupIcon, 0, 2, 0},
            {"group type icon", rtGroupIcon, 2, 2, 1},
            {"group count", rtGroupIcon, 4, 2, 1},
            {"entry width", rtGroupIcon, 6, 1, 32},
            {"entry height", rtGroupIcon, 7, 1, 32},
            {"entry colours", rtGroupIcon, 8, 1, 16},
            {"entry reserved", rtGroupIcon, 9, 1, 0},
            {"entry planes", rtGroupIcon, 10, 2, 1},
            {"entry bits", rtGroupIcon, 12, 2, 4},
            {"entry bytes", rtGroupIcon, 14, 4, 744},
            {"entry icon id", rtGroupIcon, 18, 2, iconId},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.type << row.offset << row.width << row.expected;
    }

    void fields()
    {
        QFETCH(int, type);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(quint32, expected);
        const QByteArray bytes = type == rtVersion ? version.value : data(rtGroupIcon, 1);
        QCOMPARE(bytes.size(), type == rtVersion ? qsizetype{52} : qsizetype{20});
        QCOMPARE(uintAt(bytes, offset, width), expected);
    }

    void versionInformation()
    {
        QCOMPARE(version.length, data(rtVersion, 1).size());
        QCOMPARE(version.key, u"VS_VERSION_INFO"_s);
        QCOMPARE(version.type, 0);
        QCOMPARE(keys(version), QStringList({u"StringFileInfo"_s, u"VarFileInfo"_s}));

        const VersionBlock &stringInfo = version.children[0];
        QCOMPARE(keys(stringInfo), QStringList{u"041104B0"_s});
        QList<std::pair<QString, QString>> strings;
        for (const VersionBlock &entry : stringInfo.children[0].children) {
            QCOMPARE(entry.type, 1);
            const QString text = utf16(entry.value);
            QVERIFY2(text.endsWith(QChar()), qPrintable(entry.key + u" lacks its terminating zero"_s));
            strings.append({entry.key, text.chopped(1)});
        }
        const QList<std::pair<QString, QString>> wanted = {
            {u"CompanyName"_s, u"KORVIX developers"_s},
            {u"ProductName"_s, u"KORVIX"_s},
            {u"FileVersion"_s, u"1.00"_s},
            {u"ProductVersion"_s, u"1.00"_s},
            {u"InternalName"_s, u"KORVIX"_s},
            {u"OriginalFilename"_s, u"KORVIX.exe"_s},
        };
        QCOMPARE(strings, wanted);

        const VersionBlock &varInfo = version.children[1];
        QCOMPARE(keys(varInfo), QStringList{u"Translation"_s});
        QCOMPARE(varInfo.children[0].type, 0);
        // Japanese, code page 1200: two little-endian 16-bit values.
        QCOMPARE(varInfo.children[0].value, QByteArray("\x11\x04\xB0\x04", 4));
    }

    void iconIsTheWindowIconsImage()
    {
        const QByteArray file = readAll(KORVIX_ASSETS_DIR "/camera-b.ico");
        QCOMPARE(file.size(), qsizetype{766});
        QCOMPARE(data(rtIcon, iconId), file.mid(iconImageOffset));
    }
};

QTEST_GUILESS_MAIN(ResourcesTest)
#include "resources_test.moc"
