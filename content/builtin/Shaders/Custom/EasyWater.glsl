// Water for the component EasyWater: two layers of glints on _Color, bent by a distortion map and
// shaded by two bump maps. All are laid out in world units, so the plane may follow the camera.
#shader Custom/EasyWater
#property _Color #4F93B5
#property _GlintColor #B5D8EC
#property _Distortion 0.2
#property _Texture1 Textures/Black
#property _Texture2 Textures/Black
#property _BumpMap1 Textures/FlatNormal
#property _BumpMap2 Textures/FlatNormal
#property _DistortionMap Textures/FlatNormal

#pass
#fragment
uniform sampler2D _Texture1, _Texture2, _BumpMap1, _BumpMap2, _DistortionMap;
uniform vec4 _Texture1_ST, _Texture2_ST, _BumpMap1_ST, _BumpMap2_ST, _DistortionMap_ST;
uniform vec3 _GlintColor;
uniform float _Distortion;

vec2 Read(sampler2D map, vec4 tiling, vec2 at) {
    return texture(map, at * tiling.xy + tiling.zw).xy;
}

void main() {
    vec2 at = worldPosition.xz;
    at += (Read(_DistortionMap, _DistortionMap_ST, at) - 0.5) * _Distortion;
    float bump = Read(_BumpMap1, _BumpMap1_ST, at).x + Read(_BumpMap2, _BumpMap2_ST, at).y - 1.0;
    float glint = Read(_Texture1, _Texture1_ST, at).x * Read(_Texture2, _Texture2_ST, at).y;
    vec3 water = _Color.rgb * (1.0 + bump * 0.08);
    fragColor = vec4(mix(water, _GlintColor, smoothstep(0.36, 0.6, glint) * 0.45), 1.0);
}
