#pragma once

#include "widgets/core/widget.h"

namespace tarnwick {

class ShaderValues;

/// Empty without a texture.
Paint PicturePaint(const Ref<Texture>& texture);

/// Its texture coordinates are in texels, so that they stay good when the texture grows.
Paint TextPaint(const Ref<Texture>& glyphs);

/// The windows that clip what `panel` draws. The shaders have room for the nearest four.
void SetClipValues(ShaderValues& values, const Panel& panel);

} // namespace tarnwick
