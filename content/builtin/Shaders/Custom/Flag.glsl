// The cloth of a FlagWave: the emblem _FlagTex on _FlagBgTex, which may cut its outline. Both have
// the pole on their left.
#shader Custom/Flag
#property _Color #FFFFFF
#property _FlagTex Textures/Clear

#pass
#cull Off

#vertex
void main() {
    PlaceVertex(aPosition);
    uv = vec2(1.0 - aUv.y, aUv.x);
    color = vec4(vec3(0.92 + aNormal.z * 0.5), 1.0) * _Color;
}

#fragment
uniform sampler2D _FlagBgTex, _FlagTex;

void main() {
    vec4 cloth = texture(_FlagBgTex, uv);
    if (cloth.a < 0.5) discard;
    vec4 emblem = texture(_FlagTex, uv);
    fragColor = vec4(mix(cloth.rgb, emblem.rgb, emblem.a), 1.0) * color;
}
