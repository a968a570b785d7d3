// Pass 0 samples down, pass 1 blurs vertically and pass 2 horizontally. _Parameter.x is the step
// between samples, in texels.
#shader Hidden/FastBlur

uniform vec4 _Parameter;
uniform vec4 _MainTex_TexelSize;

vec4 Blur(vec2 at, vec2 direction) {
    const float weights[4] = float[](0.324, 0.232, 0.0855, 0.0205);
    vec2 stride = direction * _MainTex_TexelSize.xy * _Parameter.x;
    vec4 sum = textureLod(_MainTex, at, 0.0) * weights[0];
    for (int i = 1; i < 4; ++i) {
        vec2 offset = stride * float(i);
        sum += (textureLod(_MainTex, at + offset, 0.0) + textureLod(_MainTex, at - offset, 0.0)) * weights[i];
    }
    return sum;
}

#pass
#cull Off
#fragment
void main() {
    vec4 corner = _MainTex_TexelSize.xyxy * vec4(1, 1, -1, -1);
    fragColor = (texture(_MainTex, uv + corner.xy) + texture(_MainTex, uv + corner.xw) +
                 texture(_MainTex, uv + corner.zy) + texture(_MainTex, uv + corner.zw)) * 0.25;
}

#pass
#cull Off
#fragment
void main() { fragColor = Blur(uv, vec2(0, 1)); }

#pass
#cull Off
#fragment
void main() { fragColor = Blur(uv, vec2(1, 0)); }
