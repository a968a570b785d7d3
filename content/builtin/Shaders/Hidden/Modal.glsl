// A dark layer with a soft oval hole. _Rect is the left, bottom, right and top of the hole's box, in
// fractions of the layer.
#shader Hidden/Modal
#queue Transparent
#property _MaxAlpha 0.7

#pass
#blend Alpha
#depth Off
#cull Off

#fragment
uniform vec4 _Rect;
uniform float _MaxAlpha;
void main() {
    vec2 radius = (_Rect.zw - _Rect.xy) * 0.5;
    float dark = 1.0;
    if (min(radius.x, radius.y) > 0.0) {
        dark = smoothstep(0.65, 1.0, length((uv - _Rect.xy - radius) / radius));
    }
    fragColor = vec4(0.04, 0.07, 0.1, dark * _MaxAlpha * color.a);
}
