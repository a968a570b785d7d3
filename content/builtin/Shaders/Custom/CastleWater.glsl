// Water for the component CastleWater. Its four waves tilt the surface, vertex by vertex, and two
// drifting normal maps, laid out in world units, ripple it.
#shader Custom/CastleWater
#property _DeepWaterColorUnlit #4F93B5
#property _DeepWaterIntensityZenith 1
#property _DeepWaterIntensityHorizon 0.7
#property _DeepWaterIntensityDark 0.25
#property _GlintColor #B5D8EC
#property _NormalMap0 Textures/FlatNormal
#property _NormalMap1 Textures/FlatNormal

#pass
#vertex
uniform vec4 _WaveScales, _WaveExponents, _WaveOffsets, _WaveConstants, _WaveDerivativeConstants;
uniform vec4 _WaveDirection01, _WaveDirection23;

void main() {
    vec2 at = (_Model * vec4(aPosition, 1.0)).xz;
    vec4 alongX = vec4(_WaveDirection01.xz, _WaveDirection23.xz);
    vec4 alongZ = vec4(_WaveDirection01.yw, _WaveDirection23.yw);
    vec4 phase = (alongX * at.x + alongZ * at.y) * _WaveConstants + _WaveOffsets;
    vec4 swell = sin(phase) * 0.499 + 0.5;
    vec4 slope = _WaveDerivativeConstants * cos(phase) * pow(swell, _WaveExponents - 1.0);

    float height = dot(_WaveScales, pow(swell, _WaveExponents));
    PlaceVertex(aPosition + vec3(0.0, height / _Model[1].y, 0.0));
    normal = vec3(-dot(slope, alongX), 1.0, -dot(slope, alongZ));
}

#fragment
uniform sampler2D _NormalMap0, _NormalMap1;
uniform vec4 _NormalMap0_ST, _NormalMap1_ST;
uniform vec3 _LightDir, _DeepWaterColor, _GlintColor;

void main() {
    vec2 at = worldPosition.xz;
    vec2 ripple = texture(_NormalMap0, at * _NormalMap0_ST.xy + _NormalMap0_ST.zw).xy +
                  texture(_NormalMap1, at * _NormalMap1_ST.xy + _NormalMap1_ST.zw).xy - 1.0;
    float towardSun = dot(normal.xz + ripple, _LightDir.xz);
    vec3 water = _DeepWaterColor * (1.0 + towardSun * 0.2);
    fragColor = vec4(mix(water, _GlintColor, smoothstep(0.2, 0.5, towardSun) * 0.5), 1.0);
}
