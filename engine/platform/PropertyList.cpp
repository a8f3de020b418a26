// The property-list functions of Files.h.

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "engine/platform/Files.h"

namespace eng::files {

namespace {

/// Whatever nests deeper reads as null.
constexpr int kMaxDepth = 64;

// One limit for the whole process, kept behind a reference so that setMostPropertyListTags can
// change it. It counts for the parses that begin after the change.
std::size_t& mostTags() {
    static std::size_t count = kDefaultMostPropertyListTags;
    return count;
}

Value readValue(pugi::xml_node node, int depth);

// Pairs each key element with whatever node comes next, so the order in the document matters. A
// key that is last, or is followed by another key, gets null; of two equal keys the later wins. A
// null node has no children and gives an empty map.
ValueMap readDictionary(pugi::xml_node node, int depth) {
    ValueMap map;
    for (const pugi::xml_node key : node.children("key")) {
        map[key.child_value()] = readValue(key.next_sibling(), depth + 1);
    }
    return map;
}

Value readValue(pugi::xml_node node, int depth) {
    // The outermost dictionary is at depth 0 and its values at 1, so a value at depth 64 is still
    // read and one at 65 is null. This bounds the recursion.
    if (depth > kMaxDepth) return {};
    const std::string_view kind = node.name();
    if (kind == "dict") return readDictionary(node, depth);
    if (kind == "array") {
        ValueVector values;
        for (const pugi::xml_node child : node.children()) {
            // An element of an unknown kind still takes its place as null, so the indexes of those
            // after it hold.
            if (child.type() == pugi::node_element) values.push_back(readValue(child, depth + 1));
        }
        return values;
    }
    const Value text = node.child_value();
    if (kind == "string") return text;
    if (kind == "integer") return text.asInt();
    if (kind == "real") return text.asDouble();
    if (kind == "true" || kind == "false") return kind == "true";
    return {};
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeDictionary(pugi::xml_node parent, const ValueMap& map) {
    pugi::xml_node dictionary = parent.append_child("dict");
    for (const auto& [key, value] : map) {
        // writeValue makes no element for null, which would leave this key without a value beside
        // it.
        if (value.isNull()) continue;
        dictionary.append_child("key").text() = key.c_str();
        writeValue(dictionary, value);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    const auto writeText = [&](const char* kind) { parent.append_child(kind).text() = value.asString().c_str(); };
    switch (value.getType()) {
        case Value::Type::Null: break;
        case Value::Type::Int:
        case Value::Type::Unsigned: writeText("integer"); break;
        case Value::Type::Float:
        case Value::Type::Double: writeText("real"); break;
        case Value::Type::String: writeText("string"); break;
        // The value is the element's name, with no text inside. readValue compares that name with
        // "true" and "false".
        case Value::Type::Bool: parent.append_child(value.asString().c_str()); break;
        case Value::Type::Map: writeDictionary(parent, value.asMap()); break;
        case Value::Type::Vector: {
            const pugi::xml_node array = parent.append_child("array");
            for (const Value& element : value.asVector()) writeValue(array, element);
        }
    }
}

}  // namespace

ValueMap readValueMap(const std::string& name) { return parseValueMap(readText(name)); }

// Gives an empty map alike for too many tags, malformed XML and a list without a dictionary at its
// top. Closing tags count too: `<key>a</key>` is two.
ValueMap parseValueMap(std::string_view xml) {
    // Every node of the parsed document, and every value made of it, begins with a tag: counting them first bounds
    // what the parse costs, whatever the list holds.
    if (static_cast<std::size_t>(std::ranges::count(xml, '<')) > mostTags()) return {};
    pugi::xml_document document;
    // Text of blanks alone is kept only where it is its parent's sole child. A string of one space
    // thus survives, while line breaks between elements never come between a key and its value.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    return readDictionary(document.child("plist").child("dict"), 0);
}

void setMostPropertyListTags(std::size_t count) { mostTags() = count; }

bool writeValueMap(const std::string& path, const ValueMap& map) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    writeDictionary(list, map);
    std::ostringstream xml;
    document.save(xml);
    return write(path, xml.str());
}

}  // namespace eng::files
