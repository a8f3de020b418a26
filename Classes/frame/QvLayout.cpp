/*
 * Turns scrambled JSON layout files into element records and builds or refreshes a screen's nodes
 * from them. addFile keeps each accepted file in the singleton's cache, which owns it; managers
 * refer to it weakly, so removing it from the cache can end their work. A manager walks the
 * records, finds each node by its id as tag or makes it, and hands it to the delegate, which
 * supplies texts and free nodes. Base node and delegate must be set before update does anything.
 */
#include "frame/QvLayout.h"

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/ui/Font.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"
#include "frame/QvSprite.h"

namespace {

using Type = QvLayout::Type;

bool isLabel(Type type) { return type == Type::TrueType || type == Type::BitmapFont; }

// Relies on the numbers of the enum: Image to Free run from 1 to 4 without a gap, and a new
// picture type must fall inside them.
bool isPicture(Type type) { return type >= Type::Image && type <= Type::Free; }

Color3 readColor(const Json* object, Type type) {
    const bool given = json::member(object, "cR") || json::member(object, "cG") || json::member(object, "cB");
    // One channel is enough to count as a colour: with just cR given as 0, the others fall back to
    // 255 and the result is cyan. Without any, a TrueType label takes the toolkit's default and
    // other types take white.
    if (!given && type == Type::TrueType) return Qv::getDefaultColor();
    return {json::getInt(object, "cR", 255), json::getInt(object, "cG", 255), json::getInt(object, "cB", 255)};
}

/// What the file's labels ask of the glyph cache with their own texts.
double glyphPixelsOf(const QvLayout::File& file) {
    GlyphDemand glyphs;
    for (const QvLayout::Data& element : file.elements) {
        if (element.type != Type::TrueType) continue;
        const auto size = static_cast<float>(element.fontSize);
        glyphs.add(element.text, size);
        // An outlined text is counted twice, once plain and once with its outline size.
        if (element.outlineSize > 0) glyphs.add(element.text, size, element.outlineSize);
    }
    return glyphs.getPixels();
}

}  // namespace

QvLayout::Data QvLayout::Data::create(const Json* object) {
    const auto type = static_cast<Type>(json::getInt(object, "type"));
    return {
        .id = json::getInt(object, "id"),
        .type = type,
        .group = json::getInt(object, "group"),
        .name = json::getString(object, "name"),
        .position = {json::getInt(object, "pX"), json::getInt(object, "pY")},
        .basePoint = {json::getFloat(object, "bX", 0.5f), json::getFloat(object, "bY", 0.5f)},
        .anchorPoint = {json::getFloat(object, "aX", 0.5f), json::getFloat(object, "aY", 0.5f)},
        .zOrder = json::getInt(object, "pZ"),
        .scale = json::getFloat(object, "scale", 1),
        .color = readColor(object, type),
        .text = json::getString(object, "text"),
        .fontSize = json::getInt(object, "size"),
        .contentSize = {json::getInt(object, "csW"), json::getInt(object, "csH")},
        .outlineColor = {json::getInt(object, "ocR"), json::getInt(object, "ocG"), json::getInt(object, "ocB")},
        .outlineSize = json::getInt(object, "oSize"),
    };
}

void QvLayout::Data::updateNode(Node* node) const {
    node->setAnchorPoint(anchorPoint);
    // These comparisons are exact: a base y other than 0, 0.5 or 1 matches no branch, and the node
    // stays where it was.
    if (basePoint.y == 0) node->placeBottom(position.x, position.y, basePoint.x);
    if (basePoint.y == 0.5f) node->placeCenter(position.x, position.y, basePoint.x);
    if (basePoint.y == 1) node->placeTop(position.x, position.y, basePoint.x);
    // Values equal to the defaults are not applied, so a node made by the delegate keeps its own
    // scale, colour and size when the file gives none.
    if (scale != 1) node->setScale(scale);
    if (color != kWhite) node->setColor(color);
    if (contentSize.width != 0 && contentSize.height != 0) node->setContentSize(contentSize);
}

void QvLayout::Data::updateLabel(Label* label) const {
    updateNode(label);
    if (anchorPoint.x == 0) label->setAlignment(TextAlign::Left);
    if (anchorPoint.x == 0.5f) label->setAlignment(TextAlign::Center);
    if (anchorPoint.x == 1) label->setAlignment(TextAlign::Right);
}

QvLayout::File* QvLayout::File::create(const Json* document) {
    if (!document) return nullptr;
    File* file = make<File>();
    for (const Json& sheet : json::items(document, "frame")) file->sheets.push_back(sheet.stringValue);
    for (const Json& object : json::items(document, "layout")) {
        // Elements without an id are dropped, since id 0 marks an empty record.
        if (Data element = Data::create(&object); !element.empty()) file->elements.push_back(std::move(element));
    }
    return file;
}

void QvLayout::File::loadFrame() const {
    for (const std::string& sheet : sheets) frames::addSheet(sheet);
}

void QvLayout::File::removeFrame() const {
    for (const std::string& sheet : sheets) frames::removeSheet(sheet);
}

void QvLayout::Delegate::updateLabel(const Data& data, Label* label) {
    if (label) label->setText(data.text);
}

bool QvLayout::Manager::init(File* layoutFile) {
    if (!layoutFile || layoutFile->elements.empty()) return false;
    file = layoutFile;
    return true;
}

void QvLayout::Manager::load() {
    if (file) file->loadFrame();
}

void QvLayout::Manager::build(Node* node, Delegate* screen) {
    setBaseNode(node);
    setDelegate(screen);
    update();
}

void QvLayout::Manager::update() {
    if (!file) return;
    // The delegate may change the file's records or clear this manager.
    const RefPtr<File> source = file.get();
    for (const Data& element : source->elements) {
        if (!baseNode || !delegate) return;
        // A copy, so that a change the delegate makes to this record through getDataWithID does
        // not reach the call in progress.
        const Data data = element;
        Node* node = getNodeWithID(data.id);
        // A new node passes through the delegate in the same round in which it is made. When
        // _addNode gives null, _update skips the element.
        _update(data, node ? node : _addNode(data));
    }
}

void QvLayout::Manager::updateWithGroup(int group) {
    if (!file) return;
    const RefPtr<File> source = file.get();
    for (const Data& element : source->elements) {
        if (element.group == group) _update(Data(element), getNodeWithID(element.id));
    }
}

void QvLayout::Manager::_update(const Data& data, Node* node) {
    if (!node || !delegate) return;
    if (isPicture(data.type)) delegate->updateNode(data, node);
    if (isLabel(data.type)) delegate->updateLabel(data, dynamic_cast<Label*>(node));
}

Node* QvLayout::Manager::_createNode(const Data& data) {
    switch (data.type) {
        case Type::Image: return Sprite::create(data.name);
        case Type::Frame: return Sprite::createWithFrameName(data.name);
        case Type::Animated: return QvSprite::create(data.name, true);
        case Type::Free: return delegate->createFreeNode(data);
        case Type::TrueType: return Qv::makeTTF("", data.fontSize, data.color);
        case Type::BitmapFont: return Label::createWithBitmapFont("", data.name);
        default: return nullptr;
    }
}

Node* QvLayout::Manager::_addNode(const Data& data) {
    Node* node = _createNode(data);
    // The base node is tested again because createFreeNode runs the delegate's code, which may
    // have cleared the manager.
    if (!node || !baseNode) return nullptr;
    // Placing depends on the parent, so the node is added before its position is applied.
    baseNode->addChild(node, data.zOrder, data.id);
    if (!isLabel(data.type)) {
        data.updateNode(node);
        return node;
    }
    auto* label = static_cast<Label*>(node);
    data.updateLabel(label);
    if (data.type == Type::TrueType && data.outlineSize > 0) label->setOutline(data.outlineColor, data.outlineSize);
    return label;
}

// The pointer leads into the file's element vector and holds until that vector grows or the file
// goes.
QvLayout::Data* QvLayout::Manager::getDataWithID(int id) const {
    if (!file) return nullptr;
    const auto found = std::ranges::find(file->elements, id, &Data::id);
    return found == file->elements.end() ? nullptr : &*found;
}

void QvLayout::Manager::clear() {
    if (!file) return;
    file->removeFrame();
    file = nullptr;
    baseNode = nullptr;
    delegate = nullptr;
}

bool QvLayout::init() {
    cache.clear();
    return true;
}

QvLayout::File* QvLayout::addFile(const std::string& spelling) {
    // The name is normalized first, so different spellings of one file share one entry, here and
    // in removeFile.
    const std::string path = files::normalName(spelling);
    auto& cache = getInstance()->cache;
    if (const auto cached = cache.find(path); cached != cache.end()) return cached->second;

    // The parsed document lives until the end of this statement, which is enough because File
    // copies the strings and numbers it needs.
    File* file = File::create(Qv::parseScrambledJSON(files::readText(path), QvSettings::get().asset.layoutKey).get());
    if (!file) {
        logging::unusable("layout", path, "is missing or damaged");
        return nullptr;
    }
    // The budget is checked before the file enters the cache, so a refused file is read and
    // measured again at the next request.
    if (const int most = QvSettings::get().limits.layoutGlyphPixels; glyphPixelsOf(*file) > most) {
        logging::unusable("layout", path, fmt::format("asks more than {} pixels of glyphs", most));
        return nullptr;
    }
    file->path = path;
    cache[path] = file;
    return file;
}

void QvLayout::removeFile(const std::string& path) { getInstance()->cache.erase(files::normalName(path)); }

RefPtr<QvLayout::Manager> QvLayout::createManager(const std::string& path, Node* baseNode) {
    if (path.empty()) return nullptr;
    // A refused file arrives here as null, which init rejects just as it rejects a file without
    // elements.
    Manager* manager = makeInit<Manager>(addFile(path));
    if (!manager) {
        // A file without elements is read again next time.
        removeFile(path);
        return nullptr;
    }
    manager->setBaseNode(baseNode);
    return manager;
}

RefPtr<QvLayout::Manager> QvLayout::loadManager(const std::string& path) {
    const RefPtr<Manager> manager = createManager(path);
    // This manager has no file, so load, update and clear return at once and callers need no null
    // check.
    if (!manager) return pooled<Manager>();
    manager->load();
    return manager;
}
