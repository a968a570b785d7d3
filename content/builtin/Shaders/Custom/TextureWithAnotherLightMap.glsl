// Baked light: the scene's lightmap, turning to a second one as _lightMapWight goes from 0 to 1.
#shader Custom/TextureWithAnotherLightMap
#property _Color #FFFFFF
#property _lightMapWight 0

#pass
#fragment
uniform sampler2D _Lightmap, _AnotherLightMap;
uniform float _lightMapWight;

void main() {
    vec3 light = mix(texture(_Lightmap, lightmapUv).rgb, texture(_AnotherLightMap, lightmapUv).rgb,
                     _lightMapWight);
    fragColor = texture(_MainTex, uv) * color * _Color * vec4(light, 1.0);
}
