#pragma once

#include <unordered_map>

#include "frame/QvCommon.h"
#include "frame/TSingleton.h"

/// Reads and caches the layout files, which place a screen's sprites, labels and own nodes by element id.
class QvLayout : public TSingleton<QvLayout> {
public:
    enum class Type { None = 0, Image = 1, Frame = 2, Animated = 3, Free = 4, TrueType = 11, BitmapFont = 12 };

    /// One element.
    struct Data {
        static Data create(const Json* object);
        bool empty() const { return id == 0; }
        /// Applies anchor, position, scale, colour and content size to a node that has its parent.
        void updateNode(Node* node) const;
        void updateSprite(Sprite* sprite) const { updateNode(sprite); }
        /// Also aligns the label to its anchor.
        void updateLabel(Label* label) const;

        int id = 0;  ///< The node's tag under the base node.
        Type type = Type::None;
        int group = 0;
        std::string name;  ///< Of the image, frame, animated sprite or font.
        Vec2 position;
        Vec2 basePoint{0.5f, 0.5f};
        Vec2 anchorPoint{0.5f, 0.5f};
        int zOrder = 0;
        float scale = 1;
        Color3 color;
        std::string text;  ///< For the delegate, often as a format.
        int fontSize = 0;
        Size contentSize;
        Color4 outlineColor{0, 0, 0};
        int outlineSize = 0;
    };

    /// Takes the frames of its sheets with it when it goes.
    class File : public Ref {
    public:
        static File* create(const Json* document);
        ~File() override { removeFrame(); }
        void loadFrame() const;
        void removeFrame() const;

        std::string path;
        std::vector<std::string> sheets;
        std::vector<Data> elements;
    };

    /// The screen, which fills in what the file cannot know.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        /// The node of a free element, or null to leave it out. The manager adds and places it.
        virtual Node* createFreeNode(const Data& /*data*/) { return nullptr; }
        virtual void updateNode(const Data& /*data*/, Node* /*node*/) {}
        /// The manager writes no text; this version shows the element's own. The label is null only when another
        /// kind of node has taken its tag.
        virtual void updateLabel(const Data& data, Label* label);
    };

    /// Builds the elements of one file under a base node. It owns neither file, node nor delegate.
    class Manager : public Ref {
    public:
        bool init(File* layoutFile);
        void setBaseNode(Node* node) { baseNode = node; }
        void setDelegate(Delegate* value) { delegate = value; }
        /// Loads the file's sheets.
        void load();
        /// Makes the nodes that are missing, and hands every node to the delegate.
        void update();
        /// Sets the base node and the delegate, and updates.
        void build(Node* node, Delegate* screen);
        /// Hands the existing nodes of one group to the delegate.
        void updateWithGroup(int group);
        void _update(const Data& data, Node* node);
        /// Null when there is no such node, or it is no `T`.
        template <class T = Node>
        T* getNodeWithID(int id) const {
            return baseNode ? baseNode->getChildByTag<T>(id) : nullptr;
        }
        /// The cached file's own record, or null: every manager of the file sees a change to it.
        Data* getDataWithID(int id) const;
        /// Unloads the sheets and forgets file, node and delegate.
        void clear();

    private:
        Node* _createNode(const Data& data);
        Node* _addNode(const Data& data);

        WeakRef<File> file;
        WeakRef<Node> baseNode;
        Delegate* delegate = nullptr;
    };

    /// Empties the cache.
    bool init();
    /// From the cache when it is there; null when it is missing or damaged.
    static File* addFile(const std::string& path);
    static void removeFile(const std::string& path);
    /// Null when the file cannot be read or has no elements.
    static RefPtr<Manager> createManager(const std::string& path, Node* baseNode = nullptr);
    /// `createManager` and `load`, with a manager that builds nothing in place of null.
    static RefPtr<Manager> loadManager(const std::string& path);

private:
    std::unordered_map<std::string, RefPtr<File>> cache;
};
