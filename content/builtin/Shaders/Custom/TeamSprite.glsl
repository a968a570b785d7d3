// A sprite whose pure greys take the renderer's colour, so that one sheet serves every team.
#shader Custom/TeamSprite
#queue Transparent
#property _Color #FFFFFF

#pass
#blend Alpha
#depth Test
#cull Off

#fragment
void main() {
    vec4 texel = texture(_MainTex, uv);
    float hue = max(texel.r, max(texel.g, texel.b)) - min(texel.r, min(texel.g, texel.b));
    vec3 tint = mix(color.rgb, vec3(1.0), smoothstep(0.02, 0.09, hue));
    fragColor = texel * vec4(tint, color.a) * _Color;
}
