// A whole frame of 1,000 moving sprites, against one bare GL draw of the same quads. The aim is at most 1.25.

#include <GLES2/gl2.h>

#include "engine/gfx/Renderer.h"
#include "support/Ratio.h"
#include "support/SpriteField.h"

using namespace eng;

namespace {

class QuadCollector : public Renderer {
public:
    QuadCollector() { bounds = {{}, Director::getInstance()->getVisibleSize()}; }

    void drawQuad(Texture*, BlendMode, const Quad& quad) override { quads.push_back(quad); }

    std::vector<Quad> quads;
};

void sprites(benchmark::State& state) {
    const bench::SpriteField field;
    GLsizei indexCount = 0;

    // The frame before has left its shader, texture, blending and buffers bound.
    const auto uploadQuads = [&] {
        QuadCollector collector;
        field.getScene()->visit(collector, {});
        const std::vector<Quad>& quads = collector.quads;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(),
                     GL_STREAM_DRAW);
        glFinish();
        indexCount = static_cast<GLsizei>(quads.size() * 6);
    };
    const auto drawBare = [&] {
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    };
    bench::compare(state, {.work = bench::SpriteField::runFrame}, {uploadQuads, drawBare});
}

BENCHMARK(sprites)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
