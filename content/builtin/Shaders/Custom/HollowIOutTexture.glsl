// The castle's wall. It is cut away wherever _MarkTex, laid over _wallRect on the ground, is clear,
// and it darkens to _NightColor as _lightMapWight goes from 0 to 1.
#shader Custom/HollowIOutTexture
#property _Color #FFFFFF
#property _NightColor #5A6AA0
#property _wallRect 0 0 1 1
#property _LightDir -0.45 0.75 -0.5
#property _LightColor 0.62 0.56 0.44
#property _SkyColor 0.50 0.55 0.64
#property _GroundColor 0.34 0.32 0.34

#pass
#cull Off

#vertex
uniform vec3 _LightDir, _LightColor, _SkyColor, _GroundColor, _NightColor;
uniform float _lightMapWight;

void main() {
    PlaceVertex(aPosition);
    vec3 facing = normalize(normal);
    float sun = max(dot(facing, normalize(_LightDir)) * 0.85 + 0.15, 0.0);
    color.rgb *= mix(_GroundColor, _SkyColor, facing.y * 0.5 + 0.5) + _LightColor * sun;
    color.rgb *= mix(vec3(1.0), _NightColor, _lightMapWight);
}

#fragment
uniform sampler2D _MarkTex;
uniform vec4 _wallRect;

void main() {
    if (texture(_MarkTex, (worldPosition.xz - _wallRect.xy) / _wallRect.zw).a < 0.5) discard;
    fragColor = texture(_MainTex, uv) * color * _Color;
}
